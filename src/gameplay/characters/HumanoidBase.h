#pragma once

#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/collisions/CharacterCollisionController.h"
#include "gameplay/characters/ragdoll/RagdollController.h"

namespace game {

class CharacterAnimatorControllerBase;

// A character with a body: animator wrapper, contact gatherer and (optionally) a ragdoll.
class HumanoidBase : public CharacterBase {
    ENGINE_TYPE(HumanoidBase, CharacterBase)

public:
    Ref<CharacterAnimatorControllerBase> AnimatorControllerBase() const { return _animatorControllerBase; }
    Ref<game::CharacterCollisionController> CharacterCollisionController() const {
        return _characterCollisionController;
    }
    Ref<game::RagdollController> RagdollController() const { return _ragdollController; }

    void Initialize() override;
    void Dispose() override;
    void CameraVisibilityChanged(bool isCharacterVisibleByCamera) override;
    void OnOnKill() override;

    // A body part entered a trigger volume: the level's triggers and breakable props hear of it while alive.
    virtual void OnOnCharacterTriggerEnter(Ref<engine::Collider> collider);
    virtual void OnOnCharacterCollisionEnter(const engine::Collision& collision) { (void)collision; }

    void VisitFields(FieldVisitor& v) override;

protected:
    bool HasRequiredParts() override;

    Ref<CharacterAnimatorControllerBase> _animatorControllerBase;
    Ref<game::CharacterCollisionController> _characterCollisionController;
    Ref<game::RagdollController> _ragdollController;

private:
    bool _isSubscribedToContacts = false;
};

}  // namespace game
