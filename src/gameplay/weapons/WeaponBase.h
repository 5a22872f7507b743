#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/core/effects/EffectSpawner.h"
#include "gameplay/levels/LevelTypes.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tween.h"

namespace game {

class BulletBase;
class CharacterBase;
class LevelBase;

// The component at the root of every weapon template: aiming through the pointer, the block flag, the show, hide
// and inspect poses, the rest pose after a drag and the hooks the holder and the level call. Each kind overrides
// the hooks it needs.
class WeaponBase : public Behaviour {
    ENGINE_TYPE(WeaponBase, Behaviour)

public:
    // The reference screen the authored shot offset is measured on.
    static constexpr int DefaultWidthScreenSize = 1125;
    static constexpr int DefaultHeightScreenSize = 2436;

    // The ammunition HUD listens; nothing raises them yet.
    Event<int> OnCurrentBulletsCount;
    Event<int> OnMaxBulletCount;

    virtual bool IsBlockWeapon() const { return !_isActive; }
    virtual void SetIsBlockWeapon(bool value) { _isActive = !value; }
    virtual int CurrentBullets() const { return _currentBullets; }
    virtual void SetCurrentBullets(int value) { _currentBullets = value; }
    virtual int MaxBullets() const { return _maxBullets; }
    virtual void SetMaxBullets(int value) { _maxBullets = value; }
    virtual Ref<Transform> SpawnBulletPoint() const { return _spawnBulletPoint; }
    virtual void SetSpawnBulletPoint(Ref<Transform> value) { _spawnBulletPoint = std::move(value); }

    Ref<CharacterBase> CharacterOwner() const { return _characterOwner; }
    void SetCharacterOwner(Ref<CharacterBase> owner) { _characterOwner = std::move(owner); }
    Ref<engine::Animator> Animator() const { return _animator; }
    LevelTutorialType TutorialType() const { return _tutorialType; }
    bool IsShooting() const { return _isShooting; }
    Ref<BulletBase> CurrentBulletTemplate() const { return _currentBulletTemplate; }
    // Stores the template, then BulletTemplateChanged.
    void SetCurrentBulletTemplate(Ref<BulletBase> value);

    // Listens to the level's end and takes the camera and the screen size.
    virtual void Initialize();
    virtual void Dispose();
    virtual void TryShot(const Vector3& shotPoint, bool isHit) {
        (void)shotPoint;
        (void)isHit;
    }
    virtual void StartDragging();
    virtual void EndDragging();
    virtual void Reload() {}
    virtual void SetActive(bool isActive) { _isActive = isActive; }
    virtual void Hide(bool isForce);
    virtual void StopWeapon() {}
    virtual void OnOnLevelFinished(bool isWin);
    virtual void BulletTemplateChanged() {}
    virtual void ClearWorking() {}
    // Puts the weapon back to its rest pose at the end of this frame.
    virtual void ReturnWeaponAfterDragging();

    // Animator bool "Inspect" = true.
    void Inspect();
    // Turns the weapon's forward toward the point.
    void Shot(const Vector3& shotPoint);
    // The aimed point: the camera ray through the pointer plus the offset; isHit tells whether it hit.
    Vector3 FindPoint(bool& isHit);

    // What Initialize took, for the aiming tests.
    Vector2 ScreenSize() const { return _screenSize; }
    Vector3 CurrentScreenOffset() const { return _currentScreenOffset; }

    void VisitFields(FieldVisitor& v) override;

protected:
    // The release-to-fire road: the aimed point and its shot.
    void FireAtPointer();
    // A pooled copy of the template under the level's spawn root, placed at the muzzle, looking at the point,
    // stamped with the owner's team, its sphere casting and weapon-spawn flags set, then initialized. Null (logged,
    // nothing fired) when the template or the muzzle is missing or the copy has no BulletBase.
    Ref<BulletBase> LaunchProjectile(const Ref<SceneObject>& projectileTemplate, const Ref<Transform>& muzzle,
                                     const Vector3& shotPoint, bool isHit, const char* field,
                                     bool isWeaponSpawn = false);
    // The same road without the look-at: the copy flies along the muzzle.
    Ref<BulletBase> LaunchAlongMuzzle(const Ref<SceneObject>& projectileTemplate, const Ref<Transform>& muzzle,
                                      bool isRaycasting, const char* field);
    // The level camera the aim casts from (none outside a level).
    Ref<engine::Camera> AimCamera() const { return _camera; }
    // A pooled copy under the level's spawn root at the point's position and rotation; null when none.
    static Ref<SceneObject> SpawnPooled(const Ref<SceneObject>& source, const Ref<Transform>& point);
    void PlayFire();
    // False, with an error naming the weapon's template and the field, when the value cannot work; a weapon with
    // such a field does not fire.
    bool RequireField(bool isValid, const char* field, float value) const;
    bool RequireField(bool isValid, const char* field, const std::string& value) const;
    static void PlaySound(const std::string& sound);
    // The shot effect at the position, when there is one.
    void SpawnShotEffect(const Ref<Transform>& at);

    float _shotDistance = 0;
    Vector2 _shotOffset;
    Ref<engine::Animator> _animator;
    Ref<EffectSpawner> _shotEffect;
    int _hitLayers = 0;
    float _maxAngleForWeaponOffset = 0;
    float _rotateDuration = 0;
    std::string _shootSound;
    LevelTutorialType _tutorialType = LevelTutorialType::None;
    bool _isActive = false;
    bool _isShooting = false;
    Ref<BulletBase> _currentBulletTemplate;
    // A field RequireField refused at the last Initialize: the hold-to-fire weapons stay silent.
    bool _isMisconfigured = false;

private:
    Ref<BulletBase> Launch(const Ref<SceneObject>& projectileTemplate, const Ref<Transform>& muzzle,
                           const Vector3* lookAt, bool isRaycasting, const char* field, bool isWeaponSpawn);

    engine::Tween _rotateTweener;
    Vector3 _currentScreenOffset;
    engine::RoutineHandle _endDraggingRoutine;
    Ref<engine::Camera> _camera;
    Vector2 _screenSize;
    int _currentBullets = 0;
    int _maxBullets = 0;
    Ref<CharacterBase> _characterOwner;
    Ref<Transform> _spawnBulletPoint;
    Ref<LevelBase> _subscribedLevel;
};

}  // namespace game
