/*
 * Flies as a projectile until a hit takes one of three ways: it ties a balloon to a ragdoll part,
 * sets off the bomb at a breakable or obstacle, or stays at the hit point. While it hangs,
 * FixedUpdate() lifts the balloon and delayed calls move the flight along to FlightEnded(). _isHit
 * ends the forward motion and turns the lift on, and _isHung picks which force is used.
 * Initialize() must run first, because HangOn() uses the rope parts without checking them.
 */
#include "gameplay/projectiles/Arrow.h"

#include <memory>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/effects/EffectSpawner.h"
#include "framework/core/effects/EffectsUtils.h"
#include "framework/core/utils/ComponentUtils.h"
#include "framework/core/utils/LayersNames.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/obstacles/ExplodeObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

constexpr float RopeStartLength = 0.01f;

}  // namespace

void Arrow::Initialize() {
    BulletBase::Initialize();
    // Finds the first empty rope field; a single gap turns the whole rope off.
    const char* missing = !_joint                      ? "_joint"
                          : !_ballJoint                ? "_ballJoint"
                          : !_ropeDownJoint            ? "_ropeDownJoint"
                          : !_ropeDownRigidbody        ? "_ropeDownRigidbody"
                          : !_ropeRoot                 ? "_ropeRoot"
                          : !_ball                     ? "_ball"
                          : !_ropeSkinnedMeshRenderer  ? "_ropeSkinnedMeshRenderer"
                                                       : nullptr;
    // The bomb doesn't count here: it is tested for null wherever it is used, while the rope parts
    // rely on this flag.
    _hasRope = missing == nullptr;
    if (!_hasRope || !_bomb)
        Debug::LogError("Arrow '" + ComponentUtils::OriginalName(sceneObject()) + "': field '" +
                        (missing ? missing : "_bomb") + "' is missing; it flies and sticks as a plain projectile");
    // The rope stays hidden in flight; HangOn() shows it again.
    if (_ropeSkinnedMeshRenderer) _ropeSkinnedMeshRenderer->SetEnabled(false);
    if (_ropeRoot) _ropeRoot->SetActive(false);
}

void Arrow::Update() {
    BulletBase::Update();
    if (_isActive && !_isHit) MoveForward(transform());
}

void Arrow::FixedUpdate() {
    // Only HangOn() sets _isHit, so the balloon gets no push before the arrow is tied to a body.
    if (!_isHit || !_ball) return;
    _ball->AddForce(Vector3::up() * (_isHung ? _force : _freeForce));
}

void Arrow::OnTriggerEnter(engine::Collider& other) {
    BulletBase::OnTriggerEnter(other);
    // Obstacles are not handled here; TryDamage() sets the bomb off for them.
    if (other.sceneObject().layer() == engine::Layers::NameToLayer(LayersNames::Breakable)) SetOffBomb();
}

void Arrow::SetOffBomb() {
    // TryActivate() skips a bomb that is already active, so the trigger and the hit may both come
    // through here.
    if (_bomb) _bomb->TryActivate();
    if (_arrowModel) _arrowModel->SetActive(false);
}

bool Arrow::TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool) {
    // The base result is returned only when the arrow sticks at the hit point; the hang and prop
    // branches return true whatever it was.
    const bool result = BulletBase::TryDamage(hitTransform, hitPoint, false);
    if (!_isActive) return false;
    SwitchActivity(false);
    _isRaycasting = false;
    Ref<CharacterBase> character =
        hitTransform && LayersNames::IsOn(*hitTransform, LayersNames::Ragdoll) ? CharacterOf(*hitTransform) : nullptr;
    // A body hit without a complete rope falls through to the plain handling below.
    if (character && _hasRope) {
        HangOn(*hitTransform, hitPoint, character);
        return true;
    }
    // Kept out of the hang branch, because a hanging arrow still needs its updates for the lift.
    SetEnabled(false);
    if (_rigidbody) _rigidbody->SetIsKinematic(true);
    if (_collider) _collider->SetEnabled(false);
    const bool isProp =
        hitTransform && (LayersNames::IsOn(*hitTransform, LayersNames::Breakable) || LayersNames::IsOn(*hitTransform, LayersNames::Obstacle));
    if (isProp) {
        SetOffBomb();
        return true;
    }
    if (_root) _root->SetPosition(hitPoint);
    // The bomb of a stuck arrow is switched off without being set off.
    if (_bomb) _bomb->sceneObject().SetActive(false);
    return result;
}

void Arrow::HangOn(const Transform& bodyPart, const Vector3& hitPoint, const Ref<CharacterBase>& character) {
    _ropeRoot->SetActive(true);
    if (_rigidbody) {
        _rigidbody->SetVelocity(Vector3::zero());
        _rigidbody->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    }
    if (_root) _root->SetLocalPosition(Vector3::zero());
    // From here on FixedUpdate() pushes the balloon, with _freeForce until _isHung is set.
    _isHit = true;
    // The rope's end is placed before it is tied, so the tie keeps that placement.
    _ropeDownRigidbody->SetVelocity(Vector3::zero());
    _ropeDownJoint->transform().SetPosition(hitPoint);
    _joint->SetConnectedBody(bodyPart.GetComponent<engine::Rigidbody>());
    _ball->SetVelocity(Vector3::zero());
    Transform& balloon = _ball->transform();
    balloon.SetPosition(hitPoint);
    balloon.SetUp(Vector3::up());
    engine::TransformTweens::Scale(balloon, _ballScale, _scaleDuration).SetEase(engine::Ease::Linear);
    // A velocity change ignores mass, so _freeForce acts here as a one-time speed, whereas
    // FixedUpdate() applies it as a continuous force.
    _ball->AddForce(Vector3::up() * _freeForce, engine::ForceMode::VelocityChange);
    _ropeSkinnedMeshRenderer->SetEnabled(true);

    // The delayed calls may run after the arrow is destroyed, so each one tests this handle first.
    Ref<Arrow> self(this);
    auto stop = [self] {
        if (self && self->_rigidbody) self->_rigidbody->SetVelocity(Vector3::zero());
    };
    Ref<DelayManager> delays = DelayManager::Instance();
    // The velocity is zeroed again one and two frames later, which removes motion picked up right
    // after the tie.
    delays->ExecuteInOneFrame(stop);
    delays->ExecuteInNFrames(2, stop);
    Ref<engine::ConfigurableJoint> ballJoint = _ballJoint;
    // Shared by the tween's getter and setter, because both outlive this function.
    auto length = std::make_shared<float>(RopeStartLength);
    // The rope grows from RopeStartLength to _ropeLenght by moving the ball joint's anchor, over
    // the same time that passes before _isHung is set.
    engine::Tweens()
        .To([length] { return *length; },
            [length, ballJoint](float value) {
                *length = value;
                if (ballJoint) ballJoint->SetConnectedAnchor(Vector3(0, value, 0));
            },
            _ropeLenght, _pickupDelay)
        .SetTarget(Ref<engine::Object>(this));
    delays->ExecuteInTime(_pickupDelay, [self] {
        if (self) self->_isHung = true;
    });
    // Both delays count from the hit, not from each other: with a pickup delay of 1 and a flight
    // of 3, _force acts for 2 seconds.
    delays->ExecuteInTime(_flightDuration, [self, character] {
        if (self) self->FlightEnded(character);
    });
}

void Arrow::FlightEnded(const Ref<CharacterBase>& character) {
    if (_ropeDownJoint) Destroy(_ropeDownJoint);
    SetOffBomb();
    // The character may be gone by now; the bomb has still been set off, and only the hiding and
    // the effects are skipped.
    if (character) {
        character->HideCharacter();
        if (_killEffectSpawner) {
            // The effect depends on the victim, so it is filled in just before the spawn.
            _killEffectSpawner->info.SourceEffect = character->KillExplosionParticle();
            EffectsUtils::Spawn(*_killEffectSpawner);
        }
        if (Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel())
            level->PlaySplatEffect(character->SplatScreenParticle());
    }
    // _isHit stays set, so a ball that still exists goes back to _freeForce.
    _isHung = false;
}

void Arrow::DestroyTimerCompleted() {
    // The base version is not called: this override ends the timer and destroys the whole object
    // itself.
    StopDestroy();
    _isDestroyed = true;
    Destroy(sceneObject());
}

void Arrow::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_bomb", _bomb);
    v("_arrowModel", _arrowModel);
    v("_joint", _joint);
    v("_ropeSkinnedMeshRenderer", _ropeSkinnedMeshRenderer);
    v("_ballJoint", _ballJoint);
    v("_ropeDownJoint", _ropeDownJoint);
    v("_ropeDownRigidbody", _ropeDownRigidbody);
    v("_ropeRoot", _ropeRoot);
    v("_ball", _ball);
    v("_ballScale", _ballScale);
    v("_scaleDuration", _scaleDuration);
    v("_ropeLenght", _ropeLenght);
    v("_freeForce", _freeForce);
    v("_force", _force);
    v("_flightDuration", _flightDuration);
    v("_pickupDelay", _pickupDelay);
    v("_killEffectSpawner", _killEffectSpawner);
}

}  // namespace game
