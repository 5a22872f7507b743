/*
 * Takes a character into a match and out again around its health, weapon and movement parts.
 * Initialize checks and starts them and subscribes to the health and the level; Dispose undoes
 * this and can run repeatedly, since a death and a hide both call it. A kill reported by the
 * health comes back through OnOnKill, which disposes the character before it tells the listeners.
 */
#include "gameplay/characters/CharacterBase.h"

#include "framework/core/effects/EffectsUtils.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace game {

namespace {

constexpr float GroundRayLength = 3.0f;
constexpr float GroundOffset = 0.01f;

}  // namespace

void CharacterBase::SetIsCharacterVisibleByCamera(bool value) {
    if (_isCharacterVisibleByCamera == value) return;
    // Stored before the hook runs, so an override that reads the flag sees the new value.
    _isCharacterVisibleByCamera = value;
    CameraVisibilityChanged(value);
}

Ref<LevelBase> CharacterBase::Level() {
    // A null level is not kept: the next call asks again. Once found, the level is cached and
    // later level changes are not picked up.
    if (!_level) _level = LevelsManager::Instance()->CurrentLevel();
    return _level;
}

// A character without a health component counts as not alive.
bool CharacterBase::IsAlive() const { return _healthComponent && _healthComponent->CurrentHealth() > 0; }

bool CharacterBase::RequirePart(bool present, std::string_view field) {
    if (present) return true;
    Debug::LogError(std::string(TypeName()) + " '" + sceneObject().name() + "' (in '" +
                    transform().root()->sceneObject().name() + "'): field '" + std::string(field) +
                    "' is empty; the character takes no part in the match");
    return false;
}

bool CharacterBase::HasRequiredParts() {
    // Each is checked (and reported) on its own, so one report names every missing part.
    const bool health = RequirePart(static_cast<bool>(_healthComponent), "_healthComponent");
    const bool weapon = RequirePart(static_cast<bool>(_weaponControllerBase), "_weaponControllerBase");
    const bool movement = RequirePart(static_cast<bool>(_characterMovementBase), "_characterMovementBase");
    return health && weapon && movement;
}

void CharacterBase::Initialize() {
    _isInMatch = HasRequiredParts();
    if (!_isInMatch) return;
    // The flag starts out false, so the first Initialize raises the visibility hook, and does so
    // before the parts are initialized; an override cannot count on them being ready.
    if (!_isCharacterVisibleByCamera) SetIsCharacterVisibleByCamera(true);
    _healthComponent->Initialize();
    _weaponControllerBase->Initialize();
    _characterMovementBase->Initialize();
    // The flag, like the stored level below, keeps a repeated Initialize without a Dispose between
    // from subscribing twice.
    if (!_isSubscribedToHealth) {
        _healthComponent->OnTakeHit.Add(this, &CharacterBase::HealthComponentOnOnTakeHit);
        _healthComponent->OnKill.Add(this, &CharacterBase::OnOnKill);
        _isSubscribedToHealth = true;
    }
    if (!_subscribedLevel) {
        if (Ref<LevelBase> level = Level()) {
            level->OnLevelFinished.Add(this, &CharacterBase::OnLevelFinished);
            _subscribedLevel = level;
        }
    }
}

void CharacterBase::Dispose() {
    // The flag stays set after a dispose, so a second call reaches the parts' Dispose again, while
    // the subscriptions are removed only once.
    if (!_isInMatch) return;
    if (_healthComponent) _healthComponent->Dispose();
    if (_weaponControllerBase) _weaponControllerBase->Dispose();
    if (_characterMovementBase) _characterMovementBase->Dispose();
    if (_isSubscribedToHealth && _healthComponent) {
        _healthComponent->OnTakeHit.Remove(this, &CharacterBase::HealthComponentOnOnTakeHit);
        _healthComponent->OnKill.Remove(this, &CharacterBase::OnOnKill);
    }
    _isSubscribedToHealth = false;
    if (_subscribedLevel) _subscribedLevel->OnLevelFinished.Remove(this, &CharacterBase::OnLevelFinished);
    _subscribedLevel = nullptr;
}

void CharacterBase::SwitchMoveActivity(bool isActive) {
    if (_characterMovementBase) _characterMovementBase->SwitchMovement(isActive);
}

void CharacterBase::HideCharacter() {
    // If the kill raises OnKill, OnOnKill has already disposed the character; the call below also
    // covers a kill that raises nothing.
    if (_healthComponent) _healthComponent->Kill(DamageType::Default, true);
    Dispose();
    if (_mainCollider) _mainCollider->sceneObject().SetActive(false);
    if (_attachedObjects) _attachedObjects->SetActive(false);
}

void CharacterBase::OnOnKill() {
    Dispose();
    // Only the collider is switched off here, so its object stays active, unlike in HideCharacter.
    // Both this and the dispose come before OnKilled, so listeners meet a character that is
    // already out of the match.
    if (_mainCollider) _mainCollider->SetEnabled(false);
    OnKilled.Invoke(Ref<CharacterBase>(this));
}

void CharacterBase::OnLevelFinished(bool) {
    // Only the weapon stops when the level ends, won or lost; health, movement and the
    // subscriptions last until Dispose.
    if (_weaponControllerBase) _weaponControllerBase->Dispose();
}

void CharacterBase::CameraVisibilityChanged(bool) {}

void CharacterBase::SplatHide() {
    if (_splatEffect) {
        if (std::shared_ptr<SpawnedEffect> spawned = EffectsUtils::Spawn(*_splatEffect)) {
            if (Ref<ParticleSystem> effect = spawned->Effect()) {
                LocateToGround(effect->transform());
                // The spawned effect takes the spawner's world scale as its local scale, so
                // scaling on the spawner's parents carries over.
                effect->transform().SetLocalScale(_splatEffect->transform().lossyScale());
            }
        }
    }
    // Runs even when no effect could be spawned, so the character disappears either way.
    sceneObject().SetActive(false);
}

void CharacterBase::LocateToGround(Transform& target) {
    if (!_centerPoint) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(_centerPoint->position(), Vector3::down(), hit, GroundRayLength, _groundLayerMask,
                                  engine::QueryTriggerInteraction::Ignore))
        return;
    // Only the height changes; x and z stay the target's own, not the hit's. Ground hit at y = 1.5
    // puts the target at y = 1.51.
    Vector3 position = target.position();
    position.y = hit.point().y + GroundOffset;
    target.SetPosition(position);
}

void CharacterBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_healthComponent", _healthComponent);
    v("_weaponControllerBase", _weaponControllerBase);
    v("_characterMovementBase", _characterMovementBase);
    v("_rootTransform", _rootTransform);
    v("_mainCollider", _mainCollider);
    v("_hipsRigidbody", _hipsRigidbody);
    v("_centerPoint", _centerPoint);
    v("_team", _team);
    v("_targetLookPoint", _targetLookPoint);
    v("_killTimeScaleInfo", _killTimeScaleInfo);
    v("_killTimeScaleDuration", _killTimeScaleDuration);
    v("_splatEffect", _splatEffect);
    v("_groundLayerMask", _groundLayerMask);
    v("_attachedObjects", _attachedObjects);
    v("_scaleFactor", _scaleFactor);
    v("_sliceSfxSource", _sliceSfxSource);
    v("_effectSfxSource", _effectSfxSource);
    v("_splatScreenParticle", _splatScreenParticle);
    v("_killExplosionParticle", _killExplosionParticle);
    v("_isBurning", _isBurning);
    v("_colorInfo", _colorInfo);
}

}  // namespace game
