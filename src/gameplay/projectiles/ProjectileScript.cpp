/*
 * Turns the body along its velocity after the grenade's own physics step, then adds the optional
 * forward push.
 */
#include "gameplay/projectiles/ProjectileScript.h"

#include "platform/physics/Rigidbody.h"

namespace game {

void ProjectileScript::FixedUpdate() {
    Grenade::FixedUpdate();
    if (!_rigidbody) return;
    const Vector3 velocity = _rigidbody->velocity();
    // A zero velocity gives no direction, so the rotation is kept.
    if (velocity != Vector3::zero()) _rigidbody->SetRotation(Quaternion::LookRotation(velocity));
    if (_useConstantForce) _rigidbody->AddForce(transform().forward() * _speed);
}

}  // namespace game
