#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/time/TimeChangeInfo.h"
#include "gameplay/triggers/AttackTriggerBase.h"
#include "platform/math/AnimationCurve.h"
#include "platform/routines/Routine.h"

namespace engine {
class SliceableObject;
}

namespace game {

// The sword levels' zone: the player rides in under slow motion and a closer view, and the zone is cleared once its
// enemies are dead and its listed props are cut; then speed and view come back. While the sword asks for focus the
// look follows the nearest living enemy, or the nearest prop still to cut. The player's death also restores both.
class SwordAttackTrigger : public AttackTriggerBase {
    ENGINE_TYPE(SwordAttackTrigger, AttackTriggerBase)

public:
    // The nearest listed prop not cut and active itself (the first of equals); none when none is left.
    Ref<engine::SliceableObject> NearestObjectSlicer() const;
    void SetNearestEnemy(const Ref<CharacterBase>& value);
    void SetNearestObjectSlicer(const Ref<engine::SliceableObject>& value);
    bool IsActive() const { return _isActive; }
    int SlicedObjectCount() const { return _slicedObjectCount; }
    Ref<Transform> CurrentFocus() const { return _currentFocusEnemy; }

    void PlayerCharacterTrigger(Player& character) override;
    void PreAttackActivate() override;
    void CheckAlive() override;
    void EnemyOnKilled(Ref<CharacterBase> enemy) override;
    void CloseCurrentTutorial() override;

    void StartMoveEnemies();
    void PlayerOnKilled(Ref<CharacterBase> player);
    void SliceObject(const Ref<engine::SliceableObject>& prop);

    void VisitFields(FieldVisitor& v) override;

    float _fov = 0;
    float _durationChangeFov = 0.05f;
    TimeChangeInfo _timeScaleInfo;
    engine::AnimationCurve _fovCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<Ref<engine::SliceableObject>> _sliceObjects;

protected:
    void Update() override;

private:
    struct SliceSubscription {
        Ref<engine::SliceableObject> prop;
        uint64_t token = 0;
    };

    int CountUncut() const;
    // Slow motion and the zone's view, at once.
    void ApplyZoneView();
    // Normal speed over the switch duration and the level's default view.
    void RestoreView();
    // Each kill or cut pauses the tracking and restarts the real-time wait before the check.
    void WaitThenCheck();
    void StopFollowingSlice(const Ref<engine::SliceableObject>& prop);

    bool _isActive = false;
    bool _isStartEnemies = false;
    Ref<Transform> _currentFocusEnemy;
    engine::RoutineHandle _postKillRoutine;
    int _slicedObjectCount = 0;
    std::vector<SliceSubscription> _sliceSubscriptions;
};

}  // namespace game
