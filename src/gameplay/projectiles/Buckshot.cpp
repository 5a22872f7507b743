/*
 * Turns one shot into several pooled pellets inside Initialize, then asks for the shell's own end.
 * Each pellet starts at the shell's position under the shell's parent, takes its Team, and flies
 * on independently.
 */
#include "gameplay/projectiles/Buckshot.h"

#include "framework/core/pools/PoolManager.h"
#include "platform/core/FieldErrors.h"

namespace game {

void Buckshot::Initialize() {
    BulletBase::Initialize();
    Transform& shell = transform();
    const Vector3 position = shell.position();
    const Vector3 forward = shell.forward();
    auto& random = engine::Engine::Instance().random();
    if (!_buckEntityTemplate) {
        Debug::LogError("Buckshot '" + sceneObject().name() + "': no _buckEntityTemplate; no pellet fired");
        DestroyBullet(false, true);
        return;
    }
    // The count is a float compared with a whole index, so 2.5 fires three pellets (0, 1 and 2)
    // and 0 fires none.
    for (int k = 0; static_cast<float>(k) < _buckEntityCount; ++k) {
        const Vector2 disc = random.InsideUnitCircle() * _spreadRadius;
        // The first pellet flies straight ahead; the others get a random offset of at most
        // _spreadRadius, applied one unit in front of the shell.
        const Vector2 offset = k == 0 ? Vector2() : disc;
        const Vector3 target = position + forward + Vector3(offset.x, offset.y, 0);
        // Each pellet is turned and stamped before its first hit test, which runs inside its Initialize.
        Ref<SceneObject> copy = PoolManager::Instance()->GetFromPool(
            Ref<SceneObject>(&_buckEntityTemplate->sceneObject()), position,
            Quaternion::LookRotation((target - position).normalized()), shell.parent());
        if (!copy) continue;
        auto* pellet = copy->GetComponent<BulletBase>();
        pellet->Team = Team;
        pellet->Initialize();
    }
    // Not forced: the shell is returned here if _isDestroy is set, else it waits for its lifetime.
    DestroyBullet(false, true);
}

void Buckshot::AfterFieldsWritten() {
    BulletBase::AfterFieldsWritten();
    if (!_buckEntityTemplate)
        engine::FieldErrors::Report(*this, "_buckEntityTemplate", "the shell has no pellet template");
}

void Buckshot::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_buckEntityCount", _buckEntityCount);
    v("_spreadRadius", _spreadRadius);
    v("_buckEntityTemplate", _buckEntityTemplate);
}

}  // namespace game
