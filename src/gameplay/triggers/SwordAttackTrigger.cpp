/*
 * Runs a sword zone from the player's entry until its enemies and props are used up. Entry
 * subscribes to kills and cuts; such an event switches tracking off and restarts a single delay
 * that ends in CheckAlive. That check recounts from the objects themselves and either resumes
 * tracking or hands look, speed and view back. Update steers the focus while _isActive holds,
 * enemies before props. _currentFocusEnemy remembers the last target of either kind, so both
 * setters compare against it and clear it.
 */
#include "gameplay/triggers/SwordAttackTrigger.h"

#include <algorithm>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/time/TimeManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundSettings.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/PlayerMovement.h"
#include "gameplay/characters/animation/EnemyAnimatorController.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/triggers/ZoneSupport.h"
#include "platform/slicing/SliceableObject.h"

namespace game {

namespace {

// A prop that is inactive, itself or through a parent, does not count as uncut, so it cannot keep
// the zone from being cleared.
bool IsUncut(const Ref<engine::SliceableObject>& prop) {
    return prop && !prop->IsSliced() && prop->sceneObject().activeInHierarchy();
}

}  // namespace

int SwordAttackTrigger::CountUncut() const {
    return static_cast<int>(std::count_if(_sliceObjects.begin(), _sliceObjects.end(), IsUncut));
}

void SwordAttackTrigger::PlayerCharacterTrigger(Player& character) {
    AttackTriggerBase::PlayerCharacterTrigger(character);
    _isActive = IsFocusTarget();
    if (!_isActive) {
        // Without focus the zone lets go of the look and turns the forward calculation off;
        // CheckAlive turns it on again under the same condition when the zone is cleared.
        character.SetFocusedTarget(nullptr);
        character.ShouldCalculateTargetForward = false;
    }
    character.OnKilled.Add(this, &SwordAttackTrigger::PlayerOnKilled);
    for (const auto& enemy : _enemies)
        if (enemy) enemy->OnKilled.Add(this, &SwordAttackTrigger::EnemyOnKilled);
    for (const auto& prop : _sliceObjects) {
        if (!prop) continue;
        // The handler is a lambda, so its token is stored beside the prop for StopFollowingSlice
        // to remove it by. The prop is captured because the slice result is not used to tell which
        // one was cut.
        const uint64_t token = prop->OnSliced.Add([self = Ref<SwordAttackTrigger>(this), prop](const engine::SliceResult&) {
            if (self) self->SliceObject(prop);
        });
        _sliceSubscriptions.push_back({prop, token});
    }
    _slicedObjectCount = CountUncut();
    // The view must be applied before the check: with no living enemy and no uncut prop CheckAlive
    // ends the zone at once and restores the view, and applying it afterwards would leave the slow
    // motion on.
    ApplyZoneView();
    CheckAlive();
    TryActivateTutorial();
}

void SwordAttackTrigger::ApplyZoneView() {
    TimeManager::Instance().SetTimeScale(_timeScaleInfo.TimeScale);
    LevelBase* level = ZoneSupport::Level(*this);
    // A zone that stands in no level still changes the speed; just the camera is left as it is.
    if (Ref<CameraController> camera = level ? level->CameraController() : nullptr)
        camera->SwitchSize(TweenInfo{_durationChangeFov, _fov, _fovCurve}, nullptr, false);
}

void SwordAttackTrigger::RestoreView() {
    TimeManager::Instance().SetTimeScale(TimeChangeInfo{1, _timeScaleInfo.SwitchDuration});
    LevelBase* level = ZoneSupport::Level(*this);
    // The camera can be set only when the level is, so the level is read below without another
    // test.
    if (Ref<CameraController> camera = level ? level->CameraController() : nullptr)
        camera->SwitchSize(TweenInfo{_durationChangeFov, level->DefaultFOV(), _fovCurve}, nullptr, false);
}

void SwordAttackTrigger::StartMoveEnemies() {
    // The flag makes later calls do nothing, so the enemies are set moving and given their punch
    // once.
    if (_isStartEnemies) return;
    for (const auto& character : _enemies) {
        if (!character) continue;
        character->SwitchMoveActivity(true);
        if (auto* enemy = dynamic_cast<Enemy*>(character.Get()))
            if (auto animator = enemy->EnemyAnimatorController()) animator->SetPunch();
    }
    _isStartEnemies = true;
}

void SwordAttackTrigger::PreAttackActivate() { StartMoveEnemies(); }

Ref<engine::SliceableObject> SwordAttackTrigger::NearestObjectSlicer() const {
    Player* player = _player.Get();
    if (!player || !player->MainTransform()) return nullptr;
    const Vector3 from = player->MainTransform()->position();
    Ref<engine::SliceableObject> nearest;
    float best = 0;
    for (const auto& prop : _sliceObjects) {
        if (!prop || prop->IsSliced() || !prop->sceneObject().activeSelf()) continue;
        const float distance = (prop->transform().position() - from).sqrMagnitude();
        // Squared distances order the props as true ones would: props 3 and 4 units away compare
        // as 9 and 16. The test for an empty nearest lets the first candidate in, since best
        // starts at 0.
        if (!nearest || distance < best) {
            nearest = prop;
            best = distance;
        }
    }
    return nearest;
}

void SwordAttackTrigger::SetNearestEnemy(const Ref<CharacterBase>& value) {
    Player* player = _player.Get();
    if (!value) {
        if (player) player->SetFocusedTarget(nullptr);
        _currentFocusEnemy = nullptr;
        return;
    }
    // Asking again for the current target changes nothing, and a dead player keeps the focus he
    // had.
    if (value->MainTransform() == _currentFocusEnemy || !player || !player->IsAlive()) return;
    player->SetFocusedTarget(value->TargetLookPoint());
    // The player is given the look point, but the main transform is what is remembered, so the
    // comparison above must use the main transform too.
    _currentFocusEnemy = value->MainTransform();
}

void SwordAttackTrigger::SetNearestObjectSlicer(const Ref<engine::SliceableObject>& value) {
    Player* player = _player.Get();
    if (!value) {
        if (player) player->SetFocusedTarget(nullptr);
        _currentFocusEnemy = nullptr;
        return;
    }
    Ref<Transform> target(&value->transform());
    if (target == _currentFocusEnemy || !player || !player->IsAlive() || !value->sceneObject().activeInHierarchy())
        return;
    player->SetFocusedTarget(target);
    _currentFocusEnemy = target;
}

void SwordAttackTrigger::Update() {
    if (!_isActive) return;
    // With no enemy to follow this clears the focus, a prop's included, so the next line picks the
    // nearest prop afresh in each update. With an enemy in focus the props wait.
    SetNearestEnemy(NearestEnemy());
    if (!_currentFocusEnemy) SetNearestObjectSlicer(NearestObjectSlicer());
}

void SwordAttackTrigger::WaitThenCheck() {
    auto delays = DelayManager::Instance();
    // Restarting merges events that come close together: with a delay of 1 s, kills at 0 s and 0.6
    // s lead to one check at 1.6 s. The wait is unscaled, so the zone's slow motion does not
    // stretch it.
    if (_postKillRoutine) delays->StopExecuter(_postKillRoutine);
    _isActive = false;
    _postKillRoutine = delays->ExecuteInTimeUnscaled(_afterKillsDelay, [self = Ref<SwordAttackTrigger>(this)] {
        if (!self) return;
        // The handle is cleared before the check, so a later kill does not try to stop a wait that
        // has already run out.
        self->_postKillRoutine = {};
        self->CheckAlive();
    });
}

void SwordAttackTrigger::EnemyOnKilled(Ref<CharacterBase> enemy) {
    if (enemy) enemy->OnKilled.Remove(this, &SwordAttackTrigger::EnemyOnKilled);
    WaitThenCheck();
}

void SwordAttackTrigger::StopFollowingSlice(const Ref<engine::SliceableObject>& prop) {
    auto it = std::find_if(_sliceSubscriptions.begin(), _sliceSubscriptions.end(),
                           [&](const SliceSubscription& s) { return s.prop == prop; });
    if (it == _sliceSubscriptions.end()) return;
    if (it->prop) it->prop->OnSliced.Remove(it->token);
    _sliceSubscriptions.erase(it);
}

void SwordAttackTrigger::SliceObject(const Ref<engine::SliceableObject>& prop) {
    StopFollowingSlice(prop);
    // Despite its name the field counts the props still to cut: with three left, a cut makes it 2.
    // This is a provisional value until CheckAlive recounts.
    --_slicedObjectCount;
    WaitThenCheck();
}

void SwordAttackTrigger::CheckAlive() {
    _enemyAliveCount = CountAlive();
    _slicedObjectCount = CountUncut();
    if (_enemyAliveCount > 0 || _slicedObjectCount > 0) {
        // Turns back on the tracking that WaitThenCheck paused, provided the zone wants focus at
        // all.
        _isActive = IsFocusTarget();
        return;
    }
    _isActive = false;
    // The zone's own focus is dropped before the player gets the movement's target below; in the
    // other order these calls would wipe that target.
    SetNearestEnemy(nullptr);
    SetNearestObjectSlicer(nullptr);
    if (Player* player = _player.Get()) {
        player->SwitchMoveActivity(true);
        auto movement = player->PlayerMovement();
        player->SetFocusedTarget(movement ? movement->CurrentFocusedTarget() : nullptr);
        player->SetIsVerticalLook(_prevIsVerticalLook);
        if (!IsFocusTarget()) player->ShouldCalculateTargetForward = true;
    }
    RestoreView();
}

void SwordAttackTrigger::PlayerOnKilled(Ref<CharacterBase>) {
    _isActive = false;
    if (Ref<SoundSettings> sounds = SoundSettings::Instance()) SoundManager::Instance()->PlaySfx(sounds->PunchSoundOnKillingPlayer());
    // Death restores speed and view here directly, whatever enemies or props are left.
    RestoreView();
}

void SwordAttackTrigger::CloseCurrentTutorial() {
    AttackTriggerBase::CloseCurrentTutorial();
    // Speed and view are applied again after the base has closed the tutorial, so the zone's slow
    // motion holds whatever the closing did to the time scale.
    ApplyZoneView();
}

void SwordAttackTrigger::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_fov", _fov);
    v("_durationChangeFov", _durationChangeFov);
    v("_timeScaleInfo", _timeScaleInfo);
    v("_fovCurve", _fovCurve);
    v("_sliceObjects", _sliceObjects);
}

}  // namespace game
