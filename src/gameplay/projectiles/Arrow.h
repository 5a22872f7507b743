#pragma once

#include "gameplay/projectiles/BulletBase.h"

namespace engine {
class ConfigurableJoint;
class Joint;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class ExplodeObject;

// The crossbow's arrow: it ties an inflating balloon to the body it hits, lifts it, and after its flight blows body
// and balloon up. A flight uses up the copy (its rope joint and bomb are gone), so its lifetime's end destroys it and
// the pool makes a fresh one.
class Arrow : public BulletBase {
    ENGINE_TYPE(Arrow, BulletBase)

public:
    void Initialize() override;
    bool TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool canHit) override;
    void DestroyTimerCompleted() override;

    bool IsHung() const { return _isHung; }
    bool IsHit() const { return _isHit; }

    void VisitFields(FieldVisitor& v) override;

    Ref<ExplodeObject> _bomb;
    Ref<SceneObject> _arrowModel;
    Ref<engine::Joint> _joint;
    Ref<engine::SkinnedMeshRenderer> _ropeSkinnedMeshRenderer;
    Ref<engine::ConfigurableJoint> _ballJoint;
    Ref<engine::ConfigurableJoint> _ropeDownJoint;
    Ref<engine::Rigidbody> _ropeDownRigidbody;
    Ref<SceneObject> _ropeRoot;
    Ref<engine::Rigidbody> _ball;
    Vector3 _ballScale = Vector3::one();
    float _scaleDuration = 0.75f;
    float _ropeLenght = 0;
    float _freeForce = 0;
    float _force = 0;
    float _flightDuration = 0;
    float _pickupDelay = 0;
    Ref<EffectSpawner> _killEffectSpawner;

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // Ties the balloon to the body part and starts the flight.
    void HangOn(const Transform& bodyPart, const Vector3& hitPoint, const Ref<CharacterBase>& character);
    void FlightEnded(const Ref<CharacterBase>& character);
    void SetOffBomb();

    bool _isHung = false;
    bool _isHit = false;
    bool _hasRope = false;
};

}  // namespace game
