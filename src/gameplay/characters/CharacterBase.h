#pragma once

#include "framework/Prelude.h"
#include "framework/core/effects/EffectSpawner.h"
#include "framework/core/time/TimeChangeInfo.h"
#include "framework/sound/Sound3dSfxSource.h"
#include "gameplay/characters/CharacterColorInfo.h"
#include "gameplay/characters/CharacterMovementBase.h"
#include "gameplay/characters/CharacterTeam.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/weapons/WeaponControllerBase.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

class LevelBase;

// Every fighter of a level. The level finds the characters under its root, initializes them, starts their match
// and disposes them; a character reports its death through OnKilled.
class CharacterBase : public Behaviour {
    ENGINE_TYPE(CharacterBase, Behaviour)

public:
    // Raised once per death, after the character has disposed itself.
    Event<Ref<CharacterBase>> OnKilled;

    // --- Parts and points
    Ref<game::HealthComponent> HealthComponent() const { return _healthComponent; }
    Ref<game::WeaponControllerBase> WeaponControllerBase() const { return _weaponControllerBase; }
    Ref<game::CharacterMovementBase> CharacterMovementBase() const { return _characterMovementBase; }
    Ref<Transform> MainTransform() const { return _rootTransform; }
    Ref<engine::Collider> MainCollider() const { return _mainCollider; }
    Ref<engine::Rigidbody> HipsRigidbody() const { return _hipsRigidbody; }
    Ref<Transform> CenterPoint() const { return _centerPoint; }
    CharacterTeam Team() const { return _team; }
    Ref<Transform> TargetLookPoint() const { return _targetLookPoint; }
    const TimeChangeInfo& KillTimeScaleInfo() const { return _killTimeScaleInfo; }
    float KillTimeScaleDuration() const { return _killTimeScaleDuration; }
    float ScaleFactor() const { return _scaleFactor; }
    Ref<Sound3dSfxSource> SliceSfxSource() const { return _sliceSfxSource; }
    Ref<Sound3dSfxSource> EffectSfxSource() const { return _effectSfxSource; }
    Ref<ParticleSystem> SplatScreenParticle() const { return _splatScreenParticle; }
    Ref<ParticleSystem> KillExplosionParticle() const { return _killExplosionParticle; }
    bool IsBurning() const { return _isBurning; }
    void SetIsBurning(bool value) { _isBurning = value; }
    const CharacterColorInfo& ColorInfo() const { return _colorInfo; }

    // Set by the attack zone that starts the character; such a character is left out of the visibility pass.
    bool IsAttacked = false;

    bool IsCharacterVisibleByCamera() const { return _isCharacterVisibleByCamera; }
    // Only a change reaches CameraVisibilityChanged.
    void SetIsCharacterVisibleByCamera(bool value);

    // Filled on first read from the level flow's current level.
    Ref<LevelBase> Level();
    // While the health's current health is above 0.
    bool IsAlive() const;

    // --- Life cycle
    virtual void Initialize();
    virtual void Dispose();
    virtual void StartMatch() {}
    virtual void SwitchMoveActivity(bool isActive);
    // Kills it through the health, disposes it again and hides its collider object and attached visuals.
    virtual void HideCharacter();
    virtual void OnOnKill();
    virtual void HealthComponentOnOnTakeHit() {}
    virtual void OnLevelFinished(bool isWin);
    virtual void CameraVisibilityChanged(bool isCharacterVisibleByCamera);

    // The splat death: the splat effect on the ground below, the character gone.
    void SplatHide();
    // Puts the target on the ground 3 m or less below the centre (0.01 m above it); without ground it stays.
    void LocateToGround(Transform& target);

    void VisitFields(FieldVisitor& v) override;

protected:
    // The content's required parts: a missing one is the template's error naming the object and field, and the
    // character takes no part in the match. False when one is missing (each is logged once).
    virtual bool HasRequiredParts();
    bool RequirePart(bool present, std::string_view field);
    // Whether Initialize took the character into the match (its required parts were all there).
    bool IsInMatch() const { return _isInMatch; }
    // The per-frame step; empty in the base.
    void Update() override {}

    Ref<game::HealthComponent> _healthComponent;
    Ref<game::WeaponControllerBase> _weaponControllerBase;
    Ref<game::CharacterMovementBase> _characterMovementBase;
    Ref<Transform> _rootTransform;
    Ref<engine::Collider> _mainCollider;
    Ref<engine::Rigidbody> _hipsRigidbody;
    Ref<Transform> _centerPoint;
    CharacterTeam _team = CharacterTeam::None;
    Ref<Transform> _targetLookPoint;
    TimeChangeInfo _killTimeScaleInfo;
    float _killTimeScaleDuration = 0;
    Ref<EffectSpawner> _splatEffect;
    int _groundLayerMask = 0;
    Ref<SceneObject> _attachedObjects;
    float _scaleFactor = 1;
    Ref<Sound3dSfxSource> _sliceSfxSource;
    Ref<Sound3dSfxSource> _effectSfxSource;
    Ref<ParticleSystem> _splatScreenParticle;
    Ref<ParticleSystem> _killExplosionParticle;
    bool _isBurning = false;
    CharacterColorInfo _colorInfo;

private:
    bool _isCharacterVisibleByCamera = false;
    Ref<LevelBase> _level;
    // The level whose OnLevelFinished this character listens to, so Dispose leaves the right one.
    Ref<LevelBase> _subscribedLevel;
    bool _isSubscribedToHealth = false;
    bool _isInMatch = false;
};

}  // namespace game
