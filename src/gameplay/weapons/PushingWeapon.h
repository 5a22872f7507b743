#pragma once

#include "framework/haptics/LoopImpactInfo.h"
#include "gameplay/weapons/WeaponBase.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace game {

// The stream weapons' base: while the finger is down a particle stream plays toward the aimed point and every
// frame the kind acts on what lies under the finger. Blocked, the drag ends.
class PushingWeapon : public WeaponBase {
    ENGINE_TYPE(PushingWeapon, WeaponBase)

public:
    void SetIsBlockWeapon(bool value) override;
    void Initialize() override;
    void Dispose() override;
    void StartDragging() override;
    void EndDragging() override;
    void Hide(bool isForce) override;
    void TryShot(const Vector3& shotPoint, bool isHit) override;

    void VisitFields(FieldVisitor& v) override;

    Ref<ParticleSystem> _pushingEffect;

protected:
    void Update() override;

    // The level camera's ray through the finger itself (not the offset aim), ignoring trigger volumes.
    bool StreamRaycast(engine::RaycastHit& hit) const;
    // The effect component of the hit's body (its rigid body's object, else its collider's), else of the
    // collider's ancestors.
    template <class T>
    static T* FindEffect(const engine::RaycastHit& hit) {
        Component* target = hit.rigidbody() ? static_cast<Component*>(hit.rigidbody()) : hit.collider();
        if (!target) return nullptr;
        if (T* own = target->GetComponent<T>()) return own;
        return hit.collider() ? hit.collider()->template GetComponentInParent<T>() : nullptr;
    }
    // One exposure step of the frame's time on the effect under the finger.
    template <class T>
    void ExposeUnderFinger(bool useTimeScaleOnKill) const {
        engine::RaycastHit hit;
        if (!StreamRaycast(hit)) return;
        if (T* effect = FindEffect<T>(hit)) {
            effect->SetUseTimeScaleOnKill(useTimeScaleOnKill);
            effect->Damage(Time::deltaTime());
        }
    }
    // The kinds' haptic loops and looping shot sound.
    static void StartLoop(const LoopImpactInfo& info);
    static void StopLoop(const LoopImpactInfo& info);
    void StartShotSound() const;
    void StopShotSound() const;
};

}  // namespace game
