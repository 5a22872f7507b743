#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/core/utils/MinMaxFloat.h"
#include "gameplay/characters/puppet/MuscleGroup.h"
#include "gameplay/characters/ragdoll/RagdollInfo.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/puppet/FallBehaviour.h"
#include "platform/puppet/PuppetBehaviour.h"
#include "platform/puppet/PuppetMaster.h"
#include "platform/routines/Routine.h"

namespace game {

class Enemy;

// An enemy's muscle-driven body: its parts, in groups, take hits before they are blown off; losing the head makes
// it panic, losing both legs drops it, and a loss of balance makes it fall and get up.
class PuppetController : public Behaviour {
    ENGINE_TYPE(PuppetController, Behaviour)

public:
    virtual void Initialize();
    virtual void Dispose();

    void SwitchableActive(bool isActive);
    void SetRagdollSettings(const RagdollInfo& info);
    void TryDamage(const Ref<CollisionEntity>& entity, Vector3 force, const Vector3& hitPoint, float unpin, bool canHit);

    int ForceIterationCount() const;
    const engine::AnimationCurve& ForceCurve() const;
    Ref<engine::PuppetMaster> PuppetMaster() const { return _puppetMaster; }
    Ref<engine::PuppetBehaviour> PuppetBehaviour() const { return _puppetBehaviour; }
    engine::PuppetBehaviourState BehaviourState() const;
    void SetBehaviourState(engine::PuppetBehaviourState state);
    engine::PuppetState PuppetState() const;
    void SetPuppetState(engine::PuppetState state);
    // The groups still attached.
    const std::vector<RagdollMuscleGroup>& CurrentGroups() const { return _currentRagdollMuscleGroups; }

    void VisitFields(FieldVisitor& v) override;

private:
    void OnMuscleDisconnected(const engine::Muscle& muscle);
    void OnFall();
    void OnGetUp();
    void RefreshCharacterMove();
    void CancelPending();
    // The last push of a hit has run: the group loses a hit or is blown off.
    void FinishHit(RagdollMuscleGroup group, const Ref<CollisionEntity>& entity, bool pushed, bool canHit);
    float GrantForce(float wanted);

    Ref<engine::PuppetMaster> _puppetMaster;
    Ref<engine::PuppetBehaviour> _puppetBehaviour;
    Ref<engine::FallBehaviour> _fallBehaviour;
    Ref<Enemy> _enemyCharacter;
    std::vector<Ref<engine::ConfigurableJoint>> leftLeg;
    std::vector<Ref<engine::ConfigurableJoint>> rightLeg;
    float _getUpDelay = 2.5f;
    float _pinWeight = 1;
    std::vector<RagdollMuscleGroup> _ragdollMuscleGroups;
    MinMaxFloat _entryForce;
    float _entryForceDuration = 0;
    float _deadStateForceMultiplier = 0.2f;
    bool _useForce = true;

    bool _leftLegRemoved = false;
    bool _rightLegRemoved = false;
    float _currentForce = 0;
    engine::RoutineHandle _getUpHandle;
    std::vector<RagdollMuscleGroup> _currentRagdollMuscleGroups;
    bool _isCharacterWasMove = false;
    bool _isActive = true;
    engine::RoutineHandle _moveHandle;
    uint64_t _removedToken = 0;
    uint64_t _disconnectedToken = 0;
    uint64_t _fallToken = 0;
};

}  // namespace game
