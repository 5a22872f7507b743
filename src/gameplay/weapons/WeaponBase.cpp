/*
 * Aims the weapon through the pointer, launches pooled bullets and brings the weapon back to its
 * rest pose after a drag. Initialize takes the camera, the screen size and the scaled offset that
 * FindPoint reads, so it has to run before any aiming. FireAtPointer hands the found point to the
 * virtual TryShot, where a weapon kind decides what its shot does; both launch helpers end in
 * Launch, which prepares the copy before initializing it. Dispose leaves the level's event and
 * cancels the pending pose reset.
 */
#include "gameplay/weapons/WeaponBase.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/core/effects/EffectsUtils.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/core/utils/ComponentUtils.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/projectiles/BulletBase.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Screen.h"

namespace game {

void WeaponBase::SetCurrentBulletTemplate(Ref<BulletBase> value) {
    _currentBulletTemplate = std::move(value);
    // Called after the store, so an override that reads CurrentBulletTemplate already sees the new
    // one.
    BulletTemplateChanged();
}

// Calling it again refreshes the camera and the screen numbers without subscribing twice, because
// _subscribedLevel remembers the level already joined. Without a level the camera becomes null and
// FindPoint falls back to a point straight ahead.
void WeaponBase::Initialize() {
    Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel();
    if (level && !_subscribedLevel) {
        level->OnLevelFinished.Add(this, &WeaponBase::OnOnLevelFinished);
        _subscribedLevel = level;
    }
    Ref<game::CameraController> rig = level ? level->CameraController() : nullptr;
    _camera = rig ? rig->CurrentCamera() : nullptr;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    _screenSize = Vector2(width, height);
    // Each axis scales by its own ratio to the reference screen: an x offset of 112.5 on a screen
    // 750 wide becomes 112.5 / 1125 * 750 = 75 pixels.
    _currentScreenOffset = Vector3(_shotOffset.x / DefaultWidthScreenSize * width,
                                   _shotOffset.y / DefaultHeightScreenSize * height, 0);
}

void WeaponBase::Dispose() {
    // Leaves the level that was joined, which need not be the current one by now.
    if (_subscribedLevel) _subscribedLevel->OnLevelFinished.Remove(this, &WeaponBase::OnOnLevelFinished);
    _subscribedLevel = nullptr;
    SetIsBlockWeapon(false);
    sceneObject().SetActive(false);
    StopWeapon();
    _rotateTweener.Kill();
    ClearWorking();
    // A reset queued by the last release would otherwise still turn the weapon after it was
    // disposed.
    DelayManager::Instance()->StopExecuter(_endDraggingRoutine);
}

// A drag begun in the same frame as the last release has to cancel the queued reset, or the weapon
// would snap back to its rest pose while it is being aimed.
void WeaponBase::StartDragging() {
    DelayManager::Instance()->StopExecuter(_endDraggingRoutine);
    _rotateTweener.Kill();
}

void WeaponBase::EndDragging() {
    StopWeapon();
    ReturnWeaponAfterDragging();
}

void WeaponBase::ReturnWeaponAfterDragging() {
    Ref<DelayManager> delays = DelayManager::Instance();
    // The handle holds one step only, so the earlier one is stopped before it is overwritten; two
    // releases in a frame leave a single reset.
    delays->StopExecuter(_endDraggingRoutine);
    Ref<WeaponBase> self(this);
    // The rest pose only: no swing follows it.
    _endDraggingRoutine = delays->ExecuteInEndOnFrame([self] {
        // The step runs later, when the weapon may already be gone.
        if (!self) return;
        self->_rotateTweener.Kill();
        self->transform().SetLocalRotation(Quaternion::identity());
    });
}

// A forced hide skips the clip, but shooting ends either way. The object stays active here;
// disposing of it is left to the holder.
void WeaponBase::Hide(bool isForce) {
    _isShooting = false;
    if (!isForce && _animator) _animator->Play("Hide", 0, 0);
}

void WeaponBase::Inspect() {
    if (_animator) _animator->SetBool("Inspect", true);
}

void WeaponBase::OnOnLevelFinished(bool) { ClearWorking(); }

void WeaponBase::Shot(const Vector3& shotPoint) {
    const Vector3 direction = (shotPoint - transform().position()).normalized();
    // A point at the weapon's own position gives a zero direction, which has no facing, so the
    // rotation is kept.
    if (direction != Vector3::zero()) transform().SetForward(direction);
}

Vector3 WeaponBase::FindPoint(bool& isHit) {
    isHit = false;
    const Vector3 point = engine::Input::mousePosition() + _currentScreenOffset;
    // The offset is already added, so a pointer on the screen can still aim off it. The upper
    // bounds are exclusive: at a width of 750, x = 749 is on the screen and x = 750 is off.
    const bool isOffScreen =
        point.x < 0 || point.y < 0 || point.x >= _screenSize.x || point.y >= _screenSize.y;
    if (!isOffScreen && !_camera)
        Debug::LogError("WeaponBase " + sceneObject().name() + ": no level camera to aim with; the shot goes straight ahead");
    // isHit stays false on this path and no ray is cast. An off-screen point is an ordinary case
    // and logs nothing; only a missing camera does.
    if (isOffScreen || !_camera) return transform().position() + transform().forward() * _shotDistance;
    const engine::Ray ray = _camera->ScreenPointToRay(point);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, hit, _shotDistance, _hitLayers)) {
        isHit = true;
        return hit.point();
    }
    // On a miss the distance is measured from the ray's origin, not from the weapon as in the
    // fallback above.
    return ray.origin + ray.direction * _shotDistance;
}

void WeaponBase::FireAtPointer() {
    bool isHit = false;
    const Vector3 point = FindPoint(isHit);
    TryShot(point, isHit);
}

Ref<SceneObject> WeaponBase::SpawnPooled(const Ref<SceneObject>& source, const Ref<Transform>& point) {
    if (!source || !point) return nullptr;
    Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel();
    Ref<Transform> root = level ? level->SpawnObjectsRoot() : nullptr;
    return PoolManager::Instance()->GetFromPool(source, point->position(), point->rotation(), root.Get());
}

Ref<BulletBase> WeaponBase::LaunchProjectile(const Ref<SceneObject>& projectileTemplate, const Ref<Transform>& muzzle,
                                             const Vector3& shotPoint, bool isHit, const char* field,
                                             bool isWeaponSpawn) {
    return Launch(projectileTemplate, muzzle, &shotPoint, isHit, field, isWeaponSpawn);
}

Ref<BulletBase> WeaponBase::LaunchAlongMuzzle(const Ref<SceneObject>& projectileTemplate, const Ref<Transform>& muzzle,
                                              bool isRaycasting, const char* field) {
    return Launch(projectileTemplate, muzzle, nullptr, isRaycasting, field, false);
}

// A null lookAt keeps the muzzle's rotation, which is how LaunchAlongMuzzle differs from
// LaunchProjectile.
Ref<BulletBase> WeaponBase::Launch(const Ref<SceneObject>& projectileTemplate, const Ref<Transform>& muzzle,
                                   const Vector3* lookAt, bool isRaycasting, const char* field, bool isWeaponSpawn) {
    if (!projectileTemplate || !muzzle) {
        // When both are missing, the message names the template's field and not the muzzle.
        Debug::LogError(std::string(TypeName()) + " " + sceneObject().name() + ": field '" +
                        (projectileTemplate ? "the muzzle" : field) + "' is missing; nothing is fired");
        return nullptr;
    }
    // Checked on the template before the pool is asked, so a wrong template leaves no useless copy
    // in the level.
    if (!projectileTemplate->GetComponent<BulletBase>()) {
        Debug::LogError(std::string(TypeName()) + " " + sceneObject().name() + ": field '" + field + "': template '" +
                        projectileTemplate->name() + "' has no BulletBase; nothing is fired");
        return nullptr;
    }
    Ref<SceneObject> copy = SpawnPooled(projectileTemplate, muzzle);
    Ref<BulletBase> bullet(copy ? copy->GetComponent<BulletBase>() : nullptr);
    if (!bullet) return nullptr;
    // Stamped before Initialize, so its first hit test already spares the right team.
    if (lookAt) bullet->transform().LookAt(*lookAt);
    bullet->Team = _characterOwner ? _characterOwner->Team() : CharacterTeam::None;
    bullet->SetIsRaycasting(isRaycasting);
    bullet->SetIsWeaponSpawn(isWeaponSpawn);
    bullet->Initialize();
    return bullet;
}

void WeaponBase::PlayFire() {
    // Starting at time 0 restarts the clip, so a shot fired during the previous one's animation
    // shows from its first frame.
    if (_animator) _animator->Play("Fire", 0, 0);
}

bool WeaponBase::RequireField(bool isValid, const char* field, float value) const {
    // std::to_string prints six decimals, so 0.5 is logged as 0.500000.
    return RequireField(isValid, field, std::to_string(value));
}

bool WeaponBase::RequireField(bool isValid, const char* field, const std::string& value) const {
    if (!isValid)
        Debug::LogError(std::string(TypeName()) + " '" + ComponentUtils::OriginalName(sceneObject()) + "': field '" +
                        field + "' = " + value + " cannot work; the weapon does not fire");
    // The check only reports and hands the result back; the caller has to act on it to keep the
    // weapon silent.
    return isValid;
}

void WeaponBase::PlaySound(const std::string& sound) {
    if (!sound.empty()) SoundManager::Instance()->PlaySfx(sound);
}

void WeaponBase::SpawnShotEffect(const Ref<Transform>& at) {
    if (!_shotEffect || !at) return;
    // The effect is spawned first and moved afterwards, so only one with a particle system is
    // placed at the point; its rotation is not touched.
    if (std::shared_ptr<SpawnedEffect> effect = EffectsUtils::Spawn(*_shotEffect)) {
        if (Ref<ParticleSystem> particles = effect->Effect()) particles->transform().SetPosition(at->position());
    }
}

void WeaponBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_shotDistance", _shotDistance);
    v("_shotOffset", _shotOffset);
    v("_animator", _animator);
    v("_shotEffect", _shotEffect);
    v("_hitLayers", _hitLayers);
    v("_maxAngleForWeaponOffset", _maxAngleForWeaponOffset);
    v("_rotateDuration", _rotateDuration);
    v("_shootSound", _shootSound);
    v("_tutorialType", _tutorialType);
    v("_isActive", _isActive);
    v("_characterOwner", _characterOwner);
}

}  // namespace game
