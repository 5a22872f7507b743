#pragma once

#include "framework/core/pools/PoolInitializeInfo.h"
#include "gameplay/weapons/WeaponBase.h"

namespace game {

// The ball gun: it throws a sticky ball the moment the finger goes down and another at every reload interval while
// it stays down.
class BallWeapon : public WeaponBase {
    ENGINE_TYPE(BallWeapon, WeaponBase)

public:
    Ref<Transform> SpawnBulletPoint() const override { return _bulletSpawnPoint; }
    void SetIsBlockWeapon(bool value) override;
    void Initialize() override;
    void Dispose() override;
    void StartDragging() override;
    void EndDragging() override;
    void Hide(bool isForce) override;
    // Turns only: the balls leave on their own interval.
    void TryShot(const Vector3& shotPoint, bool isHit) override;
    void OnOnLevelFinished(bool isWin) override;
    void SpawnBullet();

    void VisitFields(FieldVisitor& v) override;

    float _force = 0;
    float _breakableForce = 0;
    Ref<BulletBase> _bulletTemplate;
    Ref<Transform> _bulletSpawnPoint;
    PoolInitializeInfo _bulletsPool;
    float _reloadTime = 0;

protected:
    void FixedUpdate() override;

private:
    void CancelNextBall();

    engine::RoutineHandle _reloadRoutine;
};

}  // namespace game
