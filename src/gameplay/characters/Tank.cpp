/*
 * Runs a tank from match start to destruction. Initialize freezes its rigid bodies and listens to
 * the movement's focus; while focused, the tank also listens on the event hub for the ready key,
 * and each such event tries a shot at the player. Death releases the bodies and throws them away
 * from the last hit. Dispose and OnLevelFinished both drop the two subscriptions, so no shot
 * follows either.
 */
#include "gameplay/characters/Tank.h"

#include "framework/core/effects/EffectsUtils.h"
#include "framework/core/events/EventsManager.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/movement/StaticCharacterMovement.h"
#include "gameplay/levels/LevelBase.h"
#include "platform/physics/ForceMode.h"

namespace game {

void Tank::Initialize() {
    CharacterBase::Initialize();
    if (!IsInMatch()) return;
    // Null when the movement is of another kind; the tank then gets no focus changes and never
    // starts listening for the ready key.
    _staticCharacterMovement =
        Ref<StaticCharacterMovement>(dynamic_cast<StaticCharacterMovement*>(_characterMovementBase.Get()));
    _rigidbodies.clear();
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(true)) {
        // Kinematic bodies hold the model together until OnOnKill releases them.
        body->SetIsKinematic(true);
        _rigidbodies.emplace_back(body);
    }
    if (_staticCharacterMovement) {
        // Removing first keeps a single subscription when Initialize runs again.
        _staticCharacterMovement->OnFocusedChanged.Remove(this, &Tank::MovementOnFocusedChanged);
        _staticCharacterMovement->OnFocusedChanged.Add(this, &Tank::MovementOnFocusedChanged);
    }
}

void Tank::Dispose() {
    CharacterBase::Dispose();
    if (!IsInMatch()) return;
    if (_animator) _animator->SetEnabled(false);
    if (_staticCharacterMovement) _staticCharacterMovement->OnFocusedChanged.Remove(this, &Tank::MovementOnFocusedChanged);
    EventsManager::Instance().Unsubscribe(StaticCharacterReadyKey, this);
}

void Tank::SwitchMoveActivity(bool isActive) {
    CharacterBase::SwitchMoveActivity(isActive);
    // Only switching on fires the trigger; switching off leaves the animator alone.
    if (isActive && _animator) _animator->SetTrigger(DetectParameter);
}

void Tank::OnOnKill() {
    CharacterBase::OnOnKill();
    Ref<LevelBase> level = Level();
    if (Ref<game::CameraController> rig = level ? level->CameraController() : nullptr) rig->Shake(_cameraShakeInfo, {});
    if (_destroyEffect) EffectsUtils::Spawn(*_destroyEffect);
    // Without a health component the tank's own position serves as the centre of the burst.
    const Vector3 hitPoint = _healthComponent ? _healthComponent->LastDamageInfo().HitPoint : transform().position();
    for (const Ref<engine::Rigidbody>& body : _rigidbodies) {
        if (!body) continue;
        // Must come before the push, because a kinematic body does not react to forces.
        body->SetIsKinematic(false);
        // A body standing on the hit point has no direction to fly in and gets no push.
        const Vector3 direction = (body->position() - hitPoint).normalized();
        // The direction has unit length, so distance does not weaken the push: a body at offset
        // (3, 0, 4) with force 10 gets (6, 0, 8).
        body->AddForce(direction * _destroyForce, engine::ForceMode::Impulse);
    }
}

void Tank::OnLevelFinished(bool isWin) {
    CharacterBase::OnLevelFinished(isWin);
    SwitchMoveActivity(false);
    if (_staticCharacterMovement) _staticCharacterMovement->OnFocusedChanged.Remove(this, &Tank::MovementOnFocusedChanged);
    EventsManager::Instance().Unsubscribe(StaticCharacterReadyKey, this);
}

void Tank::MovementOnFocusedChanged(bool isFocused) {
    if (_animator) _animator->SetBool(IsFocusedParameter, isFocused);
    // Being subscribed only while focused is what stops the tank from firing before its aim has
    // settled.
    if (isFocused) {
        EventsManager::Instance().Subscribe(StaticCharacterReadyKey, this);
    } else {
        EventsManager::Instance().Unsubscribe(StaticCharacterReadyKey, this);
    }
}

void Tank::OnEvent(std::string_view eventKey, const Params&) {
    if (eventKey != StaticCharacterReadyKey || !_weaponControllerBase) return;
    Ref<LevelBase> level = Level();
    Ref<game::Player> player = level ? level->Player() : nullptr;
    if (!player || !player->CenterPoint()) return;
    // Aims at where the player's centre is at this moment, with no lead for its movement.
    _weaponControllerBase->TryShot(player->CenterPoint()->position());
}

void Tank::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_animator", _animator);
    v("_destroyEffect", _destroyEffect);
    v("_destroyForce", _destroyForce);
    v("_cameraShakeInfo", _cameraShakeInfo);
}

}  // namespace game
