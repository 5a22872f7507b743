/*
 * Flies straight by moving its transform after the base's cast, and gives ragdoll hits an extra
 * step after the ordinary routing.
 */
#include "gameplay/projectiles/DirectionalBullet.h"

#include "framework/core/utils/LayersNames.h"
#include "platform/core/Layers.h"

namespace game {

void DirectionalBullet::Initialize() {
    BulletBase::Initialize();
    // A random roll, so the model and trail of successive shots differ.
    const int degrees = engine::Engine::Instance().random().Range(0, 360);
    // Turning about its own forward axis leaves the flight direction unchanged.
    transform().Rotate(Vector3::forward(), static_cast<float>(degrees), engine::Space::Self);
}

void DirectionalBullet::Update() {
    BulletBase::Update();
    MoveForward(transform());
}

bool DirectionalBullet::TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool canHit) {
    const bool result = BulletBase::TryDamage(hitTransform, hitPoint, canHit);
    // Runs whatever the base returned; TryForceRagdoll is empty in the base, so a subclass
    // supplies the effect.
    if (hitTransform && hitTransform->sceneObject().layer() == engine::Layers::NameToLayer(LayersNames::Ragdoll))
        TryForceRagdoll(hitTransform, hitPoint, canHit);
    return result;
}

}  // namespace game
