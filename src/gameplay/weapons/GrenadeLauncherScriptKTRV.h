#pragma once

#include <string>

#include "gameplay/weapons/WeaponBase.h"

namespace game {

// The grenade launcher: on release a pooled projectile one frame later; it refuses while its animator reloads.
class GrenadeLauncherScriptKTRV : public WeaponBase {
    ENGINE_TYPE(GrenadeLauncherScriptKTRV, WeaponBase)

public:
    struct TemplatesInfo {
        Ref<Transform> projectileTemplate;

        void VisitFields(FieldVisitor& v) { v("projectileTemplate", projectileTemplate); }
    };
    struct SpawnpointsInfo {
        Ref<Transform> bulletSpawnPoint;

        void VisitFields(FieldVisitor& v) { v("bulletSpawnPoint", bulletSpawnPoint); }
    };

    Ref<Transform> SpawnBulletPoint() const override { return Spawnpoints.bulletSpawnPoint; }
    void EndDragging() override;
    void TryShot(const Vector3& shotPoint, bool isHit) override;
    // Ignored while one is pending or with a negative _autoReloadDelay.
    void Reload() override;
    void AnimationCheck() {}

    bool IsReloading() const { return _isReloading; }
    bool OutOfAmmo() const { return _outOfAmmo; }

    void VisitFields(FieldVisitor& v) override;

    TemplatesInfo Templates;
    SpawnpointsInfo Spawnpoints;

protected:
    void Update() override;

private:
    engine::Routine ShowBulletRenderer();
    engine::Routine AutoReload();

    std::string _reloadSound;
    float _autoReloadDelay = 0;
    Ref<SceneObject> _bulletRenderer;
    float _showRendererDelay = 0.6f;
    bool _isReloading = false;
    bool _isRunning = false;
    bool _outOfAmmo = false;
};

}  // namespace game
