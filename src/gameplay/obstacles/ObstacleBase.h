#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace game {

class CharacterBase;

// A hazard that is set off once (a trigger volume, a contact, a projectile, a stream, another obstacle or a completed
// weapon effect). Whether set off or not, it kills an enemy body that runs into it.
class ObstacleBase : public Behaviour {
    ENGINE_TYPE(ObstacleBase, Behaviour)

public:
    static int ActivateTriggerId();

    // Raised once, when the obstacle is set off.
    Event<> OnActivate;

    void TryActivate();
    virtual void Activate();
    // False for an ignored object, else true while not yet set off.
    bool CanCollision(const SceneObject& object) const;
    // The character whose body part (a CollisionEntity) the object is, or null.
    static Ref<CharacterBase> CharacterOfPart(SceneObject& object);

    bool IsActive() const { return _isActive; }
    bool ActivateOnForce() const { return _activateOnForce; }
    const std::optional<engine::Collision>& LastCollision() const { return _lastCollision; }
    void SetLastCollision(std::optional<engine::Collision> collision) { _lastCollision = std::move(collision); }

    void VisitFields(FieldVisitor& v) override;

    bool _activateOnTrigger = true;
    bool _activateOnCollision = true;
    bool _activateOnForce = true;
    Ref<engine::Animator> _animator;
    std::vector<Ref<SceneObject>> _ignoreCollisionObjects;
    std::vector<Ref<ObstacleBase>> _obstaclesForActivateCurrent;
    std::string _activateSound;
    std::string _killEnemySound;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void OnLinkedObstacleActivate();

    bool _isActive = false;
    std::optional<engine::Collision> _lastCollision;
};

}  // namespace game
