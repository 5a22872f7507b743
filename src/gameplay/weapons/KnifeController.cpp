/*
 * Throws a knife in two stages: TryShot plays the animation, sound and haptics at once, and a
 * delayed callback launches the knife at the point captured on release. The callback compares
 * generations before it acts, so Dispose can void a waiting throw without holding its handle.
 */
#include "gameplay/weapons/KnifeController.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/haptics/TapticManager.h"
#include "framework/haptics/TapticSettings.h"
#include "gameplay/projectiles/Knife.h"

namespace game {

void KnifeController::Initialize() {
    WeaponBase::Initialize();
    // When this is false, TryShot returns before any animation or sound.
    _isValid = RequireField(_throwDelay >= 0, "_throwDelay", _throwDelay);
}

void KnifeController::Dispose() {
    ++_throwGeneration;
    WeaponBase::Dispose();
}

void KnifeController::EndDragging() {
    WeaponBase::EndDragging();
    if (!IsBlockWeapon()) FireAtPointer();
}

void KnifeController::TryShot(const Vector3& shotPoint, bool isHit) {
    if (!_isValid) return;
    Shot(shotPoint);
    PlayFire();
    PlaySound(_shootSound);
    TapticManager::Instance().Impact(TapticSettings::Instance()->KnifeShotFeedBack());
    Ref<KnifeController> self(this);
    const uint32_t generation = _throwGeneration;
    // Real time: a throw under slow motion leaves as soon as at normal speed, then flies at the scaled speed.
    DelayManager::Instance()->ExecuteInTimeUnscaled(_throwDelay, [self, generation, shotPoint, isHit] {
        // A throw scheduled at generation 0 finds 1 after a Dispose and launches nothing, even if
        // the object is still alive.
        if (!self || self->_throwGeneration != generation) return;
        Ref<SceneObject> knife = self->_knifeTemplate ? Ref<SceneObject>(&self->_knifeTemplate->sceneObject()) : nullptr;
        self->LaunchProjectile(knife, self->_spawnKnifePoint, shotPoint, isHit, "_knifeTemplate", true);
    });
}

void KnifeController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_knifeTemplate", _knifeTemplate);
    v("_spawnKnifePoint", _spawnKnifePoint);
    v("_throwDelay", _throwDelay);
}

}  // namespace game
