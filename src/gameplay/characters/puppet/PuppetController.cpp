/*
 * Links the puppet physics to an enemy. A hit on a muscle is spread over several frames and
 * counted against its group, and a spent group can kill the enemy or make it panic. Puppet events
 * drive the rest: a lost muscle updates the legs that are left, and a loss of balance stops the
 * enemy and starts the timed chain from OnFall through OnGetUp to movement again. Initialize must
 * precede hits, as it subscribes and fills the list of groups that hits share; Dispose
 * unsubscribes.
 */
#include "gameplay/characters/puppet/PuppetController.h"

#include <algorithm>
#include <string>

#include "framework/core/delays/DelayManager.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/characters/animation/EnemyAnimatorController.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/characters/ragdoll/RagdollController.h"
#include "gameplay/characters/ragdoll/RagdollSettings.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"
#include "platform/core/Debug.h"
#include "platform/puppet/MuscleCollisionBroadcaster.h"

namespace game {

namespace {

bool Contains(const std::vector<Ref<engine::ConfigurableJoint>>& joints, const Ref<engine::ConfigurableJoint>& joint) {
    // A null joint matches nothing; otherwise an empty slot in a leg list would match a muscle
    // without a joint and count the leg as lost.
    return joint && std::find(joints.begin(), joints.end(), joint) != joints.end();
}

std::string GroupName(MuscleGroup group) {
    for (const engine::EnumValue& value : engine::EnumNames<MuscleGroup>::values) {
        if (value.value == static_cast<int>(group)) return std::string(value.name);
    }
    // A value outside the table is shown as its number.
    return std::to_string(static_cast<int>(group));
}

// Emptying the handle makes a second call harmless and lets the caller store a new one.
void Cancel(engine::RoutineHandle& handle) {
    if (handle) DelayManager::Instance()->StopExecuter(handle);
    handle = {};
}

}  // namespace

void PuppetController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_puppetMaster", _puppetMaster);
    v("_puppetBehaviour", _puppetBehaviour);
    v("_fallBehaviour", _fallBehaviour);
    v("_enemyCharacter", _enemyCharacter);
    v("leftLeg", leftLeg);
    v("rightLeg", rightLeg);
    v("_getUpDelay", _getUpDelay);
    v("_pinWeight", _pinWeight);
    v("_ragdollMuscleGroups", _ragdollMuscleGroups);
    v("_entryForce", _entryForce);
    v("_entryForceDuration", _entryForceDuration);
    v("_deadStateForceMultiplier", _deadStateForceMultiplier);
    v("_useForce", _useForce);
}

int PuppetController::ForceIterationCount() const { return RagdollSettings::Instance()->ForceIterationCount(); }

const engine::AnimationCurve& PuppetController::ForceCurve() const {
    return RagdollSettings::Instance()->ForceCurve();
}

engine::PuppetBehaviourState PuppetController::BehaviourState() const { return _puppetBehaviour->state(); }
void PuppetController::SetBehaviourState(engine::PuppetBehaviourState state) { _puppetBehaviour->SetState(state); }
engine::PuppetState PuppetController::PuppetState() const { return _puppetMaster->state(); }
void PuppetController::SetPuppetState(engine::PuppetState state) { _puppetMaster->SetState(state); }

void PuppetController::Initialize() {
    // The callbacks and timers can outlast this object, so each one captures this reference and
    // tests it before use.
    Ref<PuppetController> self(this);
    const auto disconnected = [self](const engine::Muscle& muscle) {
        if (self) self->OnMuscleDisconnected(muscle);
    };
    _removedToken = _puppetMaster->onMuscleRemoved().Add(disconnected);
    _disconnectedToken = _puppetMaster->onMuscleDisconnected().Add(disconnected);
    _fallToken = _puppetBehaviour->onLoseBalance().Add([self] {
        if (self) self->OnFall();
    });
    _puppetMaster->SetState(engine::PuppetState::Alive);
    _puppetMaster->SetPinWeight(_pinWeight);
    // A group that names a part without a muscle could never be blown off: said once, here.
    for (const RagdollMuscleGroup& group : _ragdollMuscleGroups) {
        for (const Ref<CollisionEntity>& part : group.Muscles) {
            if (part && part->HasBroadcaster()) continue;
            engine::Debug::LogError("PuppetController " + sceneObject().name() + ": muscle group " +
                                    GroupName(group.Group) + " names " +
                                    (part ? part->sceneObject().name() : std::string("nothing")) +
                                    ", which is no muscle");
        }
    }
    // Hits change only this working copy; the configured groups keep their full health.
    _currentRagdollMuscleGroups = _ragdollMuscleGroups;
    RefreshCharacterMove();
}

// Unsubscribes before switching anything off, so that the changes below cannot come back in as a
// fall or a lost muscle.
void PuppetController::Dispose() {
    if (_puppetMaster) {
        _puppetMaster->onMuscleRemoved().Remove(_removedToken);
        _puppetMaster->onMuscleDisconnected().Remove(_disconnectedToken);
    }
    if (_puppetBehaviour) _puppetBehaviour->onLoseBalance().Remove(_fallToken);
    CancelPending();
    if (_puppetBehaviour) _puppetBehaviour->SetEnabled(false);
    if (_fallBehaviour) _fallBehaviour->SetEnabled(false);
    if (_puppetMaster) _puppetMaster->SetState(engine::PuppetState::Dead);
}

// Covers the two timers of getting up. The frames of a running hit have no handle here and run on.
void PuppetController::CancelPending() {
    Cancel(_getUpHandle);
    Cancel(_moveHandle);
}

// Switching off while the puppet is down also cancels its getting up. Switching on again does not
// restart those timers.
void PuppetController::SwitchableActive(bool isActive) {
    _isActive = isActive;
    if (!isActive) CancelPending();
}

void PuppetController::SetRagdollSettings(const RagdollInfo& info) {
    for (const engine::Muscle& muscle : _puppetMaster->muscles()) {
        if (!muscle.rigidbody) continue;
        muscle.rigidbody->SetDrag(info.Drag);
        muscle.rigidbody->SetAngularDrag(info.AngularDrag);
    }
}

float PuppetController::GrantForce(float wanted) {
    // A minimum above the maximum marks the limit as unused, so the wanted force passes whole.
    // Otherwise all hits on this puppet draw on the same _currentForce.
    if (_entryForce.Min > _entryForce.Max) return wanted;
    return RagdollController::TakeGrantedForce(*this, _entryForce, _entryForceDuration, _currentForce, wanted);
}

// Takes the hit group out of the shared list for as long as the hit runs, and FinishHit puts it
// back at the end. Until then, further hits on the group's parts find no group and are dropped, so
// a burst of hits within those frames counts once.
void PuppetController::TryDamage(const Ref<CollisionEntity>& entity, Vector3 force, const Vector3& hitPoint,
                                 float unpin, bool canHit) {
    if (!entity) return;
    if (_puppetMaster->state() == engine::PuppetState::Dead) force = force * _deadStateForceMultiplier;
    // A part that is no muscle is simply pushed: no group, no count, no hit event.
    if (!entity->HasBroadcaster()) {
        if (const Ref<engine::Rigidbody> body = entity->Rigidbody()) body->AddForceAtPosition(force, hitPoint);
        return;
    }
    const auto found = std::find_if(_currentRagdollMuscleGroups.begin(), _currentRagdollMuscleGroups.end(),
                                    [&](const RagdollMuscleGroup& group) {
                                        return std::find(group.Muscles.begin(), group.Muscles.end(), entity) !=
                                               group.Muscles.end();
                                    });
    if (found == _currentRagdollMuscleGroups.end()) return;
    // Copied before the erase, which invalidates the iterator.
    const RagdollMuscleGroup group = *found;
    _currentRagdollMuscleGroups.erase(found);
    // The overload without arguments only raises the hit event; the health is not lowered.
    if (_enemyCharacter && _enemyCharacter->HealthComponent()) _enemyCharacter->HealthComponent()->TryDamage();

    const int iterations = ForceIterationCount();
    const bool pushed = force != Vector3::zero();
    Ref<PuppetController> self(this);
    // With no force steps the hit still ends a frame later, otherwise the group would never return
    // to the list.
    if (iterations <= 0) {
        DelayManager::Instance()->ExecuteInNFrames(1, [self, group, entity, pushed, canHit] {
            if (self) self->FinishHit(group, entity, pushed, canHit);
        });
        return;
    }
    // One step per frame, from frame 1 to the last, which also finishes the hit. With 4 steps the
    // curve is read at 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= iterations; ++i) {
        DelayManager::Instance()->ExecuteInNFrames(i, [self, group, entity, force, hitPoint, unpin, canHit, pushed, i,
                                                       iterations] {
            if (!self) return;
            const float wanted = force.magnitude();
            if (entity && wanted > 0) {
                const float share = self->ForceCurve().Evaluate(static_cast<float>(i) / static_cast<float>(iterations));
                // Dividing by the length leaves the direction; the strength comes from the rest.
                // Coefficient 2, share 0.5 and a granted 60 give a push of 60, even if the hit
                // wanted 100.
                entity->AddForce(unpin, force / wanted * (group.CoefficientForce * share * self->GrantForce(wanted)),
                                 hitPoint);
            }
            if (i == iterations) self->FinishHit(group, entity, pushed, canHit);
        });
    }
}

// Works on its own copy of the group, and pushing that copy back is what saves the lowered count.
// With Health 3, two counted hits return it with 2 and then 1, and the third spends it. A hit with
// canHit false returns it unchanged.
void PuppetController::FinishHit(RagdollMuscleGroup group, const Ref<CollisionEntity>& entity, bool pushed,
                                 bool canHit) {
    // The group is already out of the list, so returning here leaves it out for good.
    if (group.Health <= 0) return;
    if (canHit) {
        --group.Health;
        const auto* broadcaster = entity ? entity->Broadcaster().Get() : nullptr;
        // -1 stands for no muscle and fails the range test below.
        const int index = broadcaster ? broadcaster->muscleIndex() : -1;
        const auto& muscles = _puppetMaster->muscles();
        if (group.Health == 0 && index >= 0 && static_cast<size_t>(index) < muscles.size()) {
            if (group.MuscleRemoveModeOnKill == engine::MuscleRemoveMode::Explode) {
                _puppetMaster->RemoveMuscleWithChildren(muscles[static_cast<size_t>(index)].joint.Get(),
                                                        engine::MuscleRemoveMode::Explode, true);
            }
            // A group that kills does so through the health component, whose immunity test still
            // applies. Losing a head that does not kill sends the enemy into panic instead.
            if (group.IsKill) {
                _puppetBehaviour->SetState(engine::PuppetBehaviourState::Unpinned);
                if (_enemyCharacter && _enemyCharacter->HealthComponent())
                    _enemyCharacter->HealthComponent()->Kill(DamageType::Default, true);
            } else if (group.Group == MuscleGroup::Head && _enemyCharacter) {
                _enemyCharacter->SwitchablePanicMovement(true);
            }
            // The spent group is not put back, so its parts take no more counted hits.
            if (entity) entity->SetEnabled(false);
            return;
        }
    }
    // A group that survives can still knock the puppet over, but only if the hit carried force.
    if (_useForce && pushed) _puppetBehaviour->SetState(engine::PuppetBehaviourState::Unpinned);
    _currentRagdollMuscleGroups.push_back(group);
}

// The leg flags stay set, so losing a second piece of the same leg still leaves one leg. Losing
// both unpins the puppet, as it has nothing to stand on.
void PuppetController::OnMuscleDisconnected(const engine::Muscle& muscle) {
    if (Contains(leftLeg, muscle.joint)) _leftLegRemoved = true;
    if (Contains(rightLeg, muscle.joint)) _rightLegRemoved = true;
    const Ref<EnemyAnimatorController> animator = _enemyCharacter ? _enemyCharacter->EnemyAnimatorController() : nullptr;
    if (_leftLegRemoved && _rightLegRemoved) {
        _puppetBehaviour->SetState(engine::PuppetBehaviourState::Unpinned);
        if (animator) animator->SetLegs(0);
    } else if (_leftLegRemoved || _rightLegRemoved) {
        if (animator) animator->SetLegs(1);
    }
    // Moves the piece under the level's spawn root, so it no longer follows the character it came
    // from. Without a joint the rigidbody's transform is used, and without either nothing moves.
    Transform* moved = muscle.joint ? &muscle.joint->transform()
                                    : (muscle.rigidbody ? &muscle.rigidbody->transform() : nullptr);
    const Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel();
    if (const Ref<Transform> root = level ? level->SpawnObjectsRoot() : nullptr) {
        if (moved) moved->SetParent(root.Get(), true);
    }
}

// Only ever sets the flag, so an enemy seen moving once is set moving again after later falls.
void PuppetController::RefreshCharacterMove() {
    const Ref<CharacterMovementBase> movement = _enemyCharacter ? _enemyCharacter->CharacterMovementBase() : nullptr;
    if (movement && movement->IsActive()) _isCharacterWasMove = true;
}

void PuppetController::OnFall() {
    _puppetMaster->SetState(engine::PuppetState::Dead);
    // Must come before the movement is switched off in the next line, or the enemy would look as
    // if it had been standing.
    RefreshCharacterMove();
    if (_enemyCharacter) _enemyCharacter->SwitchMoveActivity(false);
    // A second fall before getting up starts the delay afresh instead of leaving two timers
    // running.
    Cancel(_getUpHandle);
    Ref<PuppetController> self(this);
    _getUpHandle = DelayManager::Instance()->ExecuteInTime(_getUpDelay, [self] {
        if (self) self->OnGetUp();
    });
}

void PuppetController::OnGetUp() {
    // The timer has fired, so its handle is dropped and a later Cancel has nothing to stop.
    _getUpHandle = {};
    _puppetMaster->SetState(engine::PuppetState::Alive);
    // The puppet is alive again in any case; only an active enemy that had been moving goes on to
    // run.
    if (!_isCharacterWasMove || !_isActive) return;
    Cancel(_moveHandle);
    Ref<PuppetController> self(this);
    // Waits out the behaviour's own get-up time plus one more second, so the enemy does not run
    // while still rising: a delay of 1.5 gives 2.5.
    _moveHandle = DelayManager::Instance()->ExecuteInTime(_puppetBehaviour->getUpDelay() + 1, [self] {
        if (!self) return;
        self->_moveHandle = {};
        if (self->_enemyCharacter) self->_enemyCharacter->SwitchMoveActivity(true);
    });
}

}  // namespace game
