#pragma once

#include <string>

#include "framework/core/pools/PoolInitializeInfo.h"
#include "gameplay/weapons/WeaponBase.h"

namespace game {

class CasingScript;
class Player;

// The minigun: while the finger is down it spins up, then fires a pooled bullet (and a casing) at the first physics
// step after each cool-down. Blocked, it stops firing but keeps spinning until the finger lifts.
class MinigunWeapon : public WeaponBase {
    ENGINE_TYPE(MinigunWeapon, WeaponBase)

public:
    Ref<game::Player> Player() const;
    Ref<Transform> SpawnBulletPoint() const override { return _bulletSpawnPoint; }
    void Initialize() override;
    void StartDragging() override;
    void EndDragging() override;
    void Hide(bool isForce) override;
    void TryShot(const Vector3& shotPoint, bool isHit) override;
    void StopWeapon() override;
    void OnOnLevelFinished(bool isWin) override;

    // Spinning up or cooling down.
    bool IsReloading() const { return static_cast<bool>(_reloadRoutine); }
    float CurrentRotationFrontSpeed() const { return _currentRotationFrontSpeed; }

    void VisitFields(FieldVisitor& v) override;

    std::string _startRotationSound;
    std::string _rotationSound;
    float _bulletForce = 400;
    float _sensitivity = 1;
    Ref<Transform> _lookPoint;
    Vector3 _prevShotPoint;
    float _startShotDelay = 1;
    float _reloadDelay = 0.1f;
    float _rotationSpeed = 0;
    Ref<Transform> _bulletSpawnPoint;
    Ref<Transform> _casingSpawnPoint;
    Ref<BulletBase> _bulletTemplate;
    Ref<CasingScript> _casingTemplate;
    Ref<Transform> _rotatingFront;
    PoolInitializeInfo _bulletsPool;
    PoolInitializeInfo _castingPool;

protected:
    void FixedUpdate() override;

private:
    // Ends the spin-up or the cool-down after the delay (scaled time).
    void Wait(float delay, bool startsSpin);
    void CancelWait();

    engine::RoutineHandle _reloadRoutine;
    float _currentRotationFrontSpeed = 0;
    engine::Tween _rotationSpeedTweener;
};

}  // namespace game
