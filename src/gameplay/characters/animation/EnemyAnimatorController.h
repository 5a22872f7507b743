#pragma once

#include <string_view>
#include <vector>

#include "framework/core/components/TransformInterpolator.h"
#include "gameplay/characters/animation/CharacterAnimatorControllerBase.h"
#include "gameplay/characters/animation/IdleState.h"
#include "gameplay/characters/ragdoll/GetUpState.h"
#include "platform/animation/AnimatorOverrideController.h"

namespace game {

class RagdollController;

// An enemy's animator: idle, attack, punch, dance, panic and the upper-body layer as parameters, its own clips in
// the override slots, and the get-up that takes the body back from the ragdoll.
class EnemyAnimatorController : public CharacterAnimatorControllerBase {
    ENGINE_TYPE(EnemyAnimatorController, CharacterAnimatorControllerBase)

public:
    static constexpr std::string_view IdleAnimationName = "StartIdleDefault";
    static constexpr std::string_view DanceAnimationName = "DanceSmall";
    static constexpr std::string_view PunchAnimationName = "Upperbody Cut";
    static constexpr std::string_view UpperBodyMoveAnimationName = "UpperBodyMoveDefault";

    game::IdleState StartIdleState() const { return _startIdleState; }
    void SetStartIdleState(game::IdleState value) { _startIdleState = value; }
    Ref<engine::AnimatorOverrideController> AnimatorOverrideController() const { return _animatorOverrideController; }

    // Wraps the animator's controller in an override of the enemy's clips and listens to the ragdoll.
    void Initialize() override;
    void Dispose() override;
    void StartAttack() override;
    void SetForward(float forward) override;
    // The punch clip into its slot, then trigger "Punch".
    void SetPunch() override;
    void SetLegs(float legs);
    // A clip drawn from the dance clips into its slot, then trigger "Dance".
    void SetDance();
    void SetPanic(bool isPanic);
    void SetUpperBody(bool isActive);
    void SetFirePanic(bool isPanic, bool isMovement);
    void SetAppear();
    // Animation takes the body back and plays the get-up of the side it lies on.
    void GetUp(GetUpState state);
    void RagdollControllerOnPrepareGetUpEvent();
    void RagdollControllerOnFall();

    void VisitFields(FieldVisitor& v) override;

    game::IdleState _startIdleState = game::IdleState::None;
    std::vector<IdleInfo> _idleInfos;
    std::vector<Ref<engine::AnimationClip>> _danceAnimations;
    Ref<engine::AnimationClip> _punchAnimation;
    Ref<TransformInterpolator> _transformInterpolator;
    Ref<engine::AnimationClip> _upperBodyMoveAnimation;
    bool _useUpperBodyLayer = false;

protected:
    void OnDestroy() override;

private:
    Ref<game::RagdollController> Ragdoll() const;
    void Unsubscribe();

    Ref<engine::AnimatorOverrideController> _animatorOverrideController;
    // The ragdoll listened to, so Dispose leaves the right one.
    Ref<game::RagdollController> _subscribedRagdoll;
};

}  // namespace game
