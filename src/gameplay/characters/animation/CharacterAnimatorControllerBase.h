#pragma once

#include "framework/Prelude.h"
#include "platform/animation/Animator.h"

namespace game {

class HumanoidBase;

// A humanoid's animator wrapper: turns game events into animator parameters and override clips.
class CharacterAnimatorControllerBase : public Behaviour {
    ENGINE_TYPE(CharacterAnimatorControllerBase, Behaviour)

public:
    Ref<engine::Animator> Animator() const { return _animator; }
    // The animator's playback speed (camera culling: 1 visible, 0 hidden); 0 without an animator.
    float Speed() const;
    void SetSpeed(float value);

    // Enables the animator.
    virtual void Initialize();
    virtual void Dispose() {}
    virtual void StartAttack() {}
    virtual void SetPunch() {}
    virtual void SetForward(float forward) { (void)forward; }
    // The animator runs only while the body is not a ragdoll.
    virtual void SwitchActivity(bool isActive);

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Animator> _animator;
    Ref<HumanoidBase> _character;
};

}  // namespace game
