#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/core/utils/MinMaxFloat.h"
#include "gameplay/characters/health/DamageInfo.h"
#include "gameplay/characters/ragdoll/GetUpState.h"
#include "gameplay/characters/ragdoll/RagdollInfo.h"
#include "gameplay/characters/ragdoll/RagdollState.h"
#include "platform/math/AnimationCurve.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/routines/Routine.h"

namespace game {

class HumanoidBase;

// Switches a humanoid between animation and free physics and runs the fall, lie and get-up cycle of a living
// body: a hit throws it into ragdoll and pushes it over a few frames; once it rests on the ground it lies a
// moment, finds the side it lies on and gets up. A killed body is released for good and only takes pushes.
class RagdollController : public Behaviour {
    ENGINE_TYPE(RagdollController, Behaviour)

public:
    // One body part.
    struct CharacterPartEntity {
        Ref<engine::Rigidbody> Rigidbody;
        Ref<engine::Collider> Collider;

        void VisitFields(FieldVisitor& v) {
            v("Rigidbody", Rigidbody);
            v("Collider", Collider);
        }
    };

    Event<GetUpState> OnGetUpEvent;
    Event<> OnPrepareGetUpEvent;
    Event<> OnFall;
    Event<> OnFallEvent;
    Event<> OnLiesEvent;

    virtual void Initialize();
    virtual void Dispose();

    // Off also returns the body to animation and cancels a pending get-up.
    void SwitchableActive(bool isActive);
    // Colliders on and bodies simulated when active; the reverse for a body the camera does not see.
    void SwitchFullActivity(bool isActive);
    // Falls (while active) and takes the hit's push over the next frames.
    void HitRagdoll(const DamageInfo& info);
    // Falls without a push.
    void HitRagdoll();
    void SetRagdollSettings(const RagdollInfo& info);

    bool IsRagdoll() const { return _isRagdoll; }
    void SetIsRagdoll(bool value);
    bool IsActive() const { return _isActive; }
    RagdollState State() const { return _state; }
    Ref<engine::Rigidbody> Hips() const { return _hips; }
    const std::vector<CharacterPartEntity>& Parts() const { return _parts; }
    // The part of the push budget in use.
    float CurrentForce() const { return _currentForce; }

    int ForceIterationCount() const;
    const engine::AnimationCurve& ForceCurve() const;

    // The push budget: the granted length for a wanted one of length `wanted` with `inUse` of it taken.
    static float GrantedForce(const MinMaxFloat& budget, float inUse, float wanted);
    // Takes the granted length from the budget in use (`inUse`, a field of `owner`) and gives it back `duration`
    // seconds of scaled time later, unless the owner is gone by then.
    static float TakeGrantedForce(Object& owner, const MinMaxFloat& budget, float duration, float& inUse, float wanted);

    void VisitFields(FieldVisitor& v) override;

protected:
    void Update() override;
    void FixedUpdate() override;
    void AfterFieldsWritten() override;

private:
    void Fall();
    void Push(const DamageInfo& info, int iteration, int iterations);
    void CancelGetUp();
    void ScheduleGetUp();
    void GetUpPrepare();
    void GetUpStart(GetUpState side);
    void GetUpFinish();
    GetUpState FindLyingSide();
    void FollowGround();

    Ref<HumanoidBase> _character;
    Ref<engine::Rigidbody> _hips;
    float _getUpDelay = 1;
    float _getUpDuration = 1;
    float _magnitudeToGetUp = 1;
    float _distanceToGround = 2;
    int _groundLayers = 0;
    MinMaxFloat _entryForce;
    float _entryForceDuration = 0;
    std::vector<CharacterPartEntity> _parts;
    bool _isActive = false;
    bool _isRagdoll = true;
    bool _isCollideGround = false;
    engine::RoutineHandle _getUpHandle;
    RagdollState _state = RagdollState::None;
    engine::RaycastHit hit;
    float _currentForce = 0;
    Vector3 distance;
    // A budget whose Min is above its Max is the object's error; its pushes go unbudgeted.
    bool _isBudgetValid = true;
};

}  // namespace game
