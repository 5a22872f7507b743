#pragma once

#include <vector>

#include "gameplay/characters/HumanoidBase.h"
#include "gameplay/characters/faces/FaceController.h"
#include "gameplay/characters/health/ArmorComponent.h"
#include "gameplay/markers/WorldObjectConnectorTransformTarget.h"
#include "gameplay/slicing/SliceController.h"
#include "gameplay/weapons/WeaponIteractComponent.h"
#include "meta/skins/DefaultSkinReward.h"
#include "meta/skins/visuals/CharacterSkinController.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace game {

class EnemyAnimatorController;
class EnemyMovement;
class Player;

// An enemy humanoid: runs at the player and punches him when close, falls when hit, panics, dances when the
// level is lost.
class Enemy : public HumanoidBase {
    ENGINE_TYPE(Enemy, HumanoidBase)

public:
    Ref<game::SliceController> SliceController() const { return _sliceController; }
    bool IsTutorActive() const { return _isTutorActive; }
    Ref<game::FaceController> FaceController() const { return _faceController; }
    Ref<ArmorComponent> ShieldComponent() const { return _shieldComponent; }
    // The look the enemy puts on at its set-up; none keeps the authored one.
    Ref<DefaultSkinReward> CurrentSkin() const { return _currentSkin; }
    void SetCurrentSkin(Ref<DefaultSkinReward> value) { _currentSkin = value; }
    Ref<game::CharacterSkinController> CharacterSkinController() const { return _characterSkinController; }
    float KnockOutVelocity() const { return _knockOutVelocity; }
    bool IsPunchPlayer() const { return _isPunchPlayer; }
    bool IsPanic() const { return _isPanic; }

    // Whether the enemy shows its on-screen target marker. Only an enemy with IsTutorActive changes it; a set to
    // the value it has does nothing.
    bool IsTargetActive() const { return _isTargetActive; }
    void SetIsTargetActive(bool value);

    // The owned parts as the enemy's kinds, or null when they are of another kind.
    Ref<game::EnemyMovement> EnemyMovement() const;
    Ref<game::EnemyAnimatorController> EnemyAnimatorController() const;

    void Initialize() override;
    void Dispose() override;
    void StartMatch() override;
    void OnOnKill() override;
    void HealthComponentOnOnTakeHit() override;
    void OnOnCharacterCollisionEnter(const engine::Collision& collision) override;
    void OnLevelFinished(bool isWin) override;

    void SwitchablePanicMovement(bool isPanic);
    void SwitchableFirePanicMovement(bool isPanic);
    void DestroyShield();

    void VisitFields(FieldVisitor& v) override;

protected:
    void Update() override;
    bool HasRequiredParts() override;

private:
    void StartPunch(const Ref<game::Player>& player);

    Ref<game::SliceController> _sliceController;
    bool _isTutorActive = false;
    float _killPlayerAfterPunchDelay = 1;
    float _distanceToAttackPlayer = 1;
    Ref<game::FaceController> _faceController;
    float _hitFaceDuration = 0;
    float _knockOutVelocity = 5;
    Ref<engine::Material> _deathMaterial;
    Ref<EffectSpawner> _panicEffect;
    std::vector<Ref<engine::SkinnedMeshRenderer>> _skinnedMeshRenderers;
    Ref<DefaultSkinReward> _currentSkin;
    Ref<game::CharacterSkinController> _characterSkinController;
    Ref<ArmorComponent> _shieldComponent;
    std::vector<Ref<WeaponIteractComponent>> _weaponIteractComponents;
    Ref<WorldObjectConnectorTransformTarget> _objectConnectorTransform;
    bool _isPunchPlayer = false;
    bool _isPanic = false;
    bool _isTargetActive = false;
    bool _isSubscribedToShield = false;
};

}  // namespace game
