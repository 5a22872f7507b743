/*
 * Keeps the handgun's templates, spawn points and delays together with the flags through which its
 * three routines coordinate. The delays are in seconds, and the flags are left out of VisitFields.
 */
#pragma once

#include <string>

#include "framework/core/pools/PoolInitializeInfo.h"
#include "gameplay/weapons/WeaponBase.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace game {

class BulletBase;
class CasingScript;

// The handgun: on release a pooled bullet and casing one frame later. Its reload is cosmetic: it fires on during it.
class HandgunScriptKTRV : public WeaponBase {
    ENGINE_TYPE(HandgunScriptKTRV, WeaponBase)

public:
    Ref<Transform> SpawnBulletPoint() const override { return _bulletSpawnPoint; }
    void Initialize() override;
    void EndDragging() override;
    void TryShot(const Vector3& shotPoint, bool isHit) override;
    void Reload() override;
    void AnimationCheck() {}

    bool OutOfAmmo() const { return _outOfAmmo; }

    void VisitFields(FieldVisitor& v) override;

private:
    engine::Routine HandgunSliderBackDelay();
    engine::Routine AutoReload();
    engine::Routine ShowBulletInMag();

    std::string _reloadSound;
    // Counted from the end of _autoReloadDelay: with the defaults the magazine bullet is back 0 +
    // 0.6 = 0.6 seconds after a reload starts.
    float _showBulletInMagDelay = 0.6f;
    Ref<engine::SkinnedMeshRenderer> _bulletInMagRenderer;
    // Counted from the start of the reload, not from its end.
    float _sliderBackTimer = 1.58f;
    float _autoReloadDelay = 0;
    Ref<BulletBase> _bulletTemplate;
    Ref<CasingScript> _casingTemplate;
    Ref<Transform> _casingSpawnPoint;
    Ref<Transform> _bulletSpawnPoint;
    PoolInitializeInfo _bulletsPool;
    PoolInitializeInfo _castingPool;
    bool _isRunning = false;
    // True while HandgunSliderBackDelay is waiting; keeps overlapping reloads from starting a
    // second one.
    bool _hasStartedSliderBack = false;
    bool _outOfAmmo = false;
};

}  // namespace game
