/*
 * Holds what the enemy zones share: the player that entered, the look to restore, the count of
 * living enemies, the choice of the nearest one and a tutorial shown once. PlayerCharacterTrigger
 * has to run first, because it sets _player; until then there is no nearest enemy, no target
 * following and no look to restore.
 */
#include "gameplay/triggers/AttackTriggerBase.h"

#include <algorithm>

#include "gameplay/characters/Player.h"
#include "gameplay/input/CommonInputReader.h"
#include "gameplay/triggers/ZoneSupport.h"

namespace game {

void AttackTriggerBase::PlayerCharacterTrigger(Player& character) {
    TriggerBase::PlayerCharacterTrigger(character);
    _player = Ref<Player>(&character);
    // Read before the zone's own setting overwrites it; CheckAlive puts it back when no enemy is
    // left.
    _prevIsVerticalLook = character.IsVerticalLook();
    character.SetIsVerticalLook(_isVerticalLook);
    TryActivateTutorial();
}

bool AttackTriggerBase::IsFocusTarget() const {
    Player* player = _player.Get();
    auto holder = player ? player->WeaponControllerBase() : nullptr;
    // A missing player, weapon holder or weapon row counts as not following.
    return holder && holder->CurrentWeaponInfo() && holder->CurrentWeaponInfo()->IsFocusTarget;
}

Ref<CharacterBase> AttackTriggerBase::NearestEnemy() const {
    Player* player = _player.Get();
    if (!player || !player->MainTransform()) return nullptr;
    const Vector3 from = player->MainTransform()->position();
    Ref<CharacterBase> nearest;
    float best = 0;
    for (const auto& enemy : _enemies) {
        if (!enemy || !enemy->IsAlive() || enemy->IsBurning() || !enemy->MainTransform()) continue;
        // Squared distances sort like real ones and save the root: 3 and 4 units compare as 9 and
        // 16.
        const float distance = (enemy->MainTransform()->position() - from).sqrMagnitude();
        // The first candidate is taken whatever its distance, since best holds no real value until
        // then.
        if (!nearest || distance < best) {
            nearest = enemy;
            best = distance;
        }
    }
    return nearest;
}

int AttackTriggerBase::CountAlive() const {
    return static_cast<int>(std::count_if(_enemies.begin(), _enemies.end(),
                                          [](const Ref<CharacterBase>& enemy) { return enemy && enemy->IsAlive(); }));
}

void AttackTriggerBase::CheckAlive() {
    _enemyAliveCount = CountAlive();
    Player* player = _player.Get();
    // An empty enemy list also counts as zero, so such a zone restores the look on the first
    // check.
    if (_enemyAliveCount != 0 || !player) return;
    auto movement = player->PlayerMovement();
    player->SetFocusedTarget(movement ? movement->CurrentFocusedTarget() : nullptr);
    player->SetIsVerticalLook(_prevIsVerticalLook);
}

void AttackTriggerBase::TryActivateTutorial() {
    if (!_isTutor || _isTutorActivated) return;
    // Set before showing, so a second entry does not open the tutorial again.
    _isTutorActivated = true;
    _tutorialToken = ZoneSupport::ShowTutorial(*this, _inputReader, _player.Get(), _tutorialType,
                                               [self = Ref<AttackTriggerBase>(this)](Vector2 position) {
                                                   if (self) self->InputReaderOnPointerDownEvent(position);
                                               });
}

void AttackTriggerBase::InputReaderOnPointerDownEvent(Vector2) {
    // The token is taken out first, so a repeated press hands over zero and not the token already
    // spent.
    const uint64_t token = std::exchange(_tutorialToken, 0);
    if (ZoneSupport::EndTutorial(_inputReader, token)) CloseCurrentTutorial();
}

void AttackTriggerBase::CloseCurrentTutorial() {
    ZoneSupport::CloseTutorial();
}

void AttackTriggerBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_enemies", _enemies);
    v("_afterKillsDelay", _afterKillsDelay);
    v("_isVerticalLook", _isVerticalLook);
    v("_isTutor", _isTutor);
    v("_tutorialType", _tutorialType);
    v("_inputReader", _inputReader);
}

}  // namespace game
