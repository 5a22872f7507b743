/*
 * Equips a weapon when the player walks in, then after a delay may open a tutorial that the next
 * pointer press closes. State passes between these moments through two fields: entry stores the
 * player, the delayed call reads it and stores the tutorial token, and the press spends that
 * token. The delayed call and the press handler hold a Ref to the trigger and test it before use.
 */
#include "gameplay/triggers/SelectionWeaponTrigger.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/core/effects/EffectSpawner.h"
#include "framework/core/effects/EffectsUtils.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/characters/Player.h"
#include "gameplay/input/CommonInputReader.h"
#include "gameplay/triggers/ZoneSupport.h"
#include "platform/core/FieldErrors.h"

namespace game {

void SelectionWeaponTrigger::PlayerCharacterTrigger(Player& character) {
    TriggerBase::PlayerCharacterTrigger(character);
    _player = Ref<Player>(&character);
    // An unknown weapon name gives an empty optional, which is still handed to the holder.
    if (auto holder = character.WeaponControllerBase())
        holder->SetWeapon(ZoneSupport::FindWeapon(*this, _weapon), false, nullptr);
    _objectsSwitcher.SwitchActivity(false, false);
    if (EffectSpawner* effect = _effect.Get()) EffectsUtils::Spawn(*effect);
    if (!_sound.empty())
        if (auto sound = SoundManager::Instance()) sound->PlaySfx(_sound);
    // A tutorial due after the level has ended is not shown.
    DelayManager::Instance()->ExecuteInTime(_showTutorDelay, [self = Ref<SelectionWeaponTrigger>(this)] {
        if (self && !ZoneSupport::IsFinished()) self->TryActivateTutorial();
    });
}

void SelectionWeaponTrigger::TryActivateTutorial() {
    Player* player = _player.Get();
    if (!_isTutor || !player) return;
    auto holder = player->WeaponControllerBase();
    auto weapon = holder ? holder->CurrentWeapon() : nullptr;
    // A weapon still firing when the delay ends drops the tutorial for this entry, as no second
    // try is scheduled here.
    if (weapon && weapon->IsShooting()) return;
    _tutorialToken = ZoneSupport::ShowTutorial(*this, _inputReader, player, _tutorialType,
                                               [self = Ref<SelectionWeaponTrigger>(this)](Vector2) {
                                                   if (self) self->InputReaderOnPointerDownEvent();
                                               });
}

void SelectionWeaponTrigger::InputReaderOnPointerDownEvent() {
    // The field is zeroed before the calls below, so a repeated press carries 0, the value that
    // stands for no tutorial shown.
    const uint64_t token = std::exchange(_tutorialToken, 0);
    // EndTutorial returns false once the level has finished, which keeps the game screen from
    // replacing what is shown then.
    if (ZoneSupport::EndTutorial(_inputReader, token)) CloseCurrentTutorial();
}

void SelectionWeaponTrigger::CloseCurrentTutorial() {
    ZoneSupport::CloseTutorial();
}

void SelectionWeaponTrigger::AfterFieldsWritten() {
    TriggerBase::AfterFieldsWritten();
    if (!_effect) engine::FieldErrors::Report(*this, "_effect", "the pick-up has no effect");
}

void SelectionWeaponTrigger::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_weapon", _weapon);
    v("_sound", _sound);
    v("_effect", _effect);
    v("_objectsSwitcher", _objectsSwitcher);
    v("_isTutor", _isTutor);
    v("_tutorialType", _tutorialType);
    v("_showTutorDelay", _showTutorDelay);
    v("_inputReader", _inputReader);
}

}  // namespace game
