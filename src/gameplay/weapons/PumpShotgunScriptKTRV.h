/*
 * Declares a weapon whose firing is spread over time: casing ejection, reloading and the gap
 * between shots each have a coroutine of their own, while the release and the shot are plain
 * overrides. Prefabs and spawn points are grouped in two nested structs, each with its own field
 * visitor. The private flags hold the state that must outlast a single call.
 */
#pragma once

#include "gameplay/weapons/WeaponBase.h"

namespace game {

// The pump shotgun: on release a pooled shell one frame later, then a pause between shots.
class PumpShotgunScriptKTRV : public WeaponBase {
    ENGINE_TYPE(PumpShotgunScriptKTRV, WeaponBase)

public:
    struct TemplatesInfo {
        Ref<Transform> bulletTemplate;  // the shell (a Buckshot)
        Ref<Transform> casingTemplate;  // a CasingScript

        void VisitFields(FieldVisitor& v) {
            v("bulletTemplate", bulletTemplate);
            v("casingTemplate", casingTemplate);
        }
    };
    struct SpawnpointsInfo {
        // Zero unless the visitor or other code sets it.
        float casingDelayTimer = 0;
        Ref<Transform> casingSpawnPoint;
        Ref<Transform> bulletSpawnPoint;

        void VisitFields(FieldVisitor& v) {
            v("casingDelayTimer", casingDelayTimer);
            v("casingSpawnPoint", casingSpawnPoint);
            v("bulletSpawnPoint", bulletSpawnPoint);
        }
    };

    // Lets code that knows just the base class find this gun's bullet origin; the reference is
    // null while bulletSpawnPoint is unassigned.
    Ref<Transform> SpawnBulletPoint() const override { return Spawnpoints.bulletSpawnPoint; }
    void Initialize() override;
    void EndDragging() override;
    void TryShot(const Vector3& shotPoint, bool isHit) override;
    void Reload() override;

    bool OutOfAmmo() const { return _outOfAmmo; }

    void VisitFields(FieldVisitor& v) override;

    TemplatesInfo Templates;
    SpawnpointsInfo Spawnpoints;

private:
    engine::Routine CasingDelay();
    engine::Routine AutoReload();
    engine::Routine PauseBetweenShots();

    float _autoReloadDelay = 0;
    float _delayBetweenShots = 0;
    Ref<SceneObject> _initializeShotgunBulletForPool;
    Ref<SceneObject> _initializeBuckshotForPool;
    int _initializeShotgunBulletCount = 0;
    int _initializeBuckshotCount = 0;
    bool _isReloading = false;
    bool _outOfAmmo = false;
};

}  // namespace game
