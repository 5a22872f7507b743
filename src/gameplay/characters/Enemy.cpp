/*
 * Runs an enemy from set-up to death: on top of the humanoid base it sets up the face, slicer,
 * skin, shield and weapon components, and reacts to hits, collisions, panic and the end of the
 * level. Update watches the distance to the player until a punch starts; the punch and panic flags
 * both hold that check off. The kill itself comes later, through DelayManager. Movement and
 * animation are reached through downcasts that can give null, so callers here test the result
 * first.
 */
#include "gameplay/characters/Enemy.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/core/effects/EffectsUtils.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundSettings.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/animation/EnemyAnimatorController.h"
#include "gameplay/characters/movement/EnemyMovement.h"
#include "gameplay/levels/LevelBase.h"
#include "framework/core/utils/LayersNames.h"
#include "platform/core/Layers.h"

namespace game {

Ref<game::EnemyMovement> Enemy::EnemyMovement() const {
    // The base keeps the movement as its general type. A dynamic_cast of a null pointer gives
    // null, so an empty part and one of another kind look alike to callers.
    return Ref<game::EnemyMovement>(dynamic_cast<game::EnemyMovement*>(_characterMovementBase.Get()));
}

Ref<game::EnemyAnimatorController> Enemy::EnemyAnimatorController() const {
    return Ref<game::EnemyAnimatorController>(
        dynamic_cast<game::EnemyAnimatorController*>(_animatorControllerBase.Get()));
}

bool Enemy::HasRequiredParts() {
    // All three checks run before their results are joined; chaining the calls themselves with &&
    // would skip the later ones after a failure.
    const bool humanoid = HumanoidBase::HasRequiredParts();
    const bool ragdoll = RequirePart(static_cast<bool>(_ragdollController), "_ragdollController");
    const bool slicer = RequirePart(static_cast<bool>(_sliceController), "_sliceController");
    return humanoid && ragdoll && slicer;
}

void Enemy::SetIsTargetActive(bool value) {
    if (!_isTutorActive || _isTargetActive == value) return;
    // The flag changes even when no connector or marker transform is found, so it records the wish
    // and not whether a marker is on screen.
    _isTargetActive = value;
    Ref<LevelBase> level = Level();
    Ref<TransformWorldObjectConnector> connector = level ? level->TransformWorldObjectConnector() : nullptr;
    if (!connector || !_objectConnectorTransform) return;
    if (value) {
        connector->AddTarget(_objectConnectorTransform);
    } else {
        connector->RemoveTarget(_objectConnectorTransform);
    }
}

void Enemy::Initialize() {
    HumanoidBase::Initialize();
    if (!IsInMatch()) return;
    if (_faceController) _faceController->Initialize();
    // Used without a null test, unlike the face, because HasRequiredParts demands the slicer.
    _sliceController->Initialize();
    if (_currentSkin) {
        if (_characterSkinController)
            _characterSkinController->SetSkin(_currentSkin->SkinInfo(), false);
        else
            Debug::LogError(std::string(TypeName()) + " '" + sceneObject().name() +
                            "': field '_characterSkinController' is empty; its _currentSkin is not put on");
    }
    // The flag keeps a repeated Initialize from adding the handler twice. DestroyShield clears it,
    // so a later Initialize can subscribe again.
    if (_shieldComponent && !_isSubscribedToShield) {
        _shieldComponent->OnArmorDestroy.Add(this, &Enemy::DestroyShield);
        _isSubscribedToShield = true;
    }
    for (const Ref<WeaponIteractComponent>& component : _weaponIteractComponents) {
        if (component) component->Initialize();
    }
}

void Enemy::Dispose() {
    HumanoidBase::Dispose();
    if (!IsInMatch()) return;
    if (_faceController) _faceController->Dispose();
    SetIsTargetActive(false);
    if (_sliceController) _sliceController->Dispose();
    for (const Ref<WeaponIteractComponent>& component : _weaponIteractComponents) {
        if (component) component->Dispose();
    }
}

void Enemy::StartMatch() { SetIsTargetActive(false); }

void Enemy::OnOnKill() {
    HumanoidBase::OnOnKill();
    if (_faceController) _faceController->RefreshFace(FaceType::Death);
    for (const Ref<engine::SkinnedMeshRenderer>& renderer : _skinnedMeshRenderers) {
        if (renderer) renderer->SetSharedMaterial(_deathMaterial);
    }
}

void Enemy::HealthComponentOnOnTakeHit() {
    // The hit face is given a duration, while the death face in OnOnKill is set without one.
    if (_faceController) _faceController->RefreshFace(FaceType::Hit, _hitFaceDuration);
    SetIsTargetActive(false);
}

void Enemy::OnOnCharacterCollisionEnter(const engine::Collision& collision) {
    engine::Collider* other = collision.collider();
    if (!other) return;
    const int layer = other->sceneObject().layer();
    if (layer == engine::Layers::NameToLayer(LayersNames::Character) || layer == engine::Layers::NameToLayer(LayersNames::Ragdoll)) {
        // Goes from the touched body part to its character's hips by way of the collision entity,
        // contact gatherer, character, humanoid and ragdoll. If one link is missing, hips stays
        // null and there is no knock-out.
        if (auto* entity = other->sceneObject().GetComponent<CollisionEntity>()) {
            Ref<game::CharacterCollisionController> gatherer = entity->CharacterCollision();
            Ref<CharacterBase> hitter = gatherer ? gatherer->Character() : nullptr;
            auto* humanoid = dynamic_cast<HumanoidBase*>(hitter.Get());
            Ref<game::RagdollController> hitterRagdoll = humanoid ? humanoid->RagdollController() : nullptr;
            Ref<engine::Rigidbody> hips = hitterRagdoll ? hitterRagdoll->Hips() : nullptr;
            // Only another enemy whose hips move faster than the threshold knocks this one over:
            // at the default of 5, a speed of 5 does nothing and 5.1 does. One already in ragdoll
            // is not hit again.
            if (hitter && hitter->Team() == CharacterTeam::Enemy && hips &&
                hips->velocity().magnitude() > _knockOutVelocity && _ragdollController &&
                !_ragdollController->IsRagdoll())
                _ragdollController->HitRagdoll();
        }
    }
    // An obstacle kills at any speed; the knock-out threshold plays no part here.
    if (layer == engine::Layers::NameToLayer(LayersNames::Obstacle) && _healthComponent)
        _healthComponent->Kill(DamageType::Default, true);
}

void Enemy::OnLevelFinished(bool isWin) {
    HumanoidBase::OnLevelFinished(isWin);
    // After a win nothing more happens than the base's own handling; the dance and the stop are
    // for a loss.
    if (isWin) return;
    if (Ref<game::EnemyAnimatorController> animator = EnemyAnimatorController()) animator->SetDance();
    SwitchMoveActivity(false);
    if (_ragdollController) _ragdollController->SwitchableActive(false);
}

// Plain panic ties the points movement to the flag; the fire version below may hold the enemy in
// place instead.
void Enemy::SwitchablePanicMovement(bool isPanic) {
    _isPanic = isPanic;
    if (Ref<game::EnemyMovement> movement = EnemyMovement()) movement->SwitchablePointsMovement(isPanic);
    if (Ref<game::EnemyAnimatorController> animator = EnemyAnimatorController()) animator->SetPanic(isPanic);
    if (_panicEffect) EffectsUtils::Spawn(*_panicEffect);
}

void Enemy::SwitchableFirePanicMovement(bool isPanic) {
    _isPanic = isPanic;
    // The upper bound is exclusive, so this draws 0 or 1: an even chance between running about and
    // panicking on the spot. The animator is told the same result, so that pose and movement
    // agree.
    const bool isMovement = RandomSource().Range(0, 2) == 1;
    if (Ref<game::EnemyAnimatorController> animator = EnemyAnimatorController())
        animator->SetFirePanic(isPanic, isMovement);
    if (isMovement) {
        if (Ref<game::EnemyMovement> movement = EnemyMovement()) movement->SwitchablePointsMovement(true);
    } else {
        SwitchMoveActivity(false);
    }
}

void Enemy::DestroyShield() {
    // The subscription ends as soon as the armour breaks, so the handler runs once for each time
    // it was added.
    if (_shieldComponent) _shieldComponent->OnArmorDestroy.Remove(this, &Enemy::DestroyShield);
    _isSubscribedToShield = false;
    if (Ref<game::EnemyAnimatorController> animator = EnemyAnimatorController()) animator->SetUpperBody(false);
}

void Enemy::Update() {
    // Nothing in this class sets _isPunchPlayer back to false, so an enemy starts at most one
    // punch.
    if (!IsInMatch() || _isPunchPlayer || _isPanic || !IsAlive() || !_rootTransform) return;
    Ref<LevelBase> level = Level();
    Ref<game::Player> player = level ? level->Player() : nullptr;
    if (!player || !player->MainTransform()) return;
    // A straight-line distance with height included: at the default of 1, a player 0.6 ahead and
    // 0.9 above is about 1.08 away and out of reach.
    if (Vector3::Distance(_rootTransform->position(), player->MainTransform()->position()) < _distanceToAttackPlayer)
        StartPunch(player);
}

void Enemy::StartPunch(const Ref<game::Player>& player) {
    // Set at once, since Update keeps running during the delay and would otherwise start a new
    // punch each frame.
    _isPunchPlayer = true;
    if (_animatorControllerBase) _animatorControllerBase->SetPunch();
    if (_characterMovementBase) _characterMovementBase->SwitchMovement(false);
    // The punched player is taken now: a punch pending across a level change must not reach the next level's
    // player. It still lands after this enemy's own death.
    DelayManager::Instance()->ExecuteInTime(_killPlayerAfterPunchDelay, [player] {
        // Tested when the delay ends and not when the punch starts, since the level may have
        // changed in between.
        if (!player) return;
        if (Ref<SoundSettings> settings = SoundSettings::Instance())
            SoundManager::Instance()->PlaySfx(settings->PunchSoundOnKillingPlayer());
        if (Ref<game::HealthComponent> health = player->HealthComponent()) health->Kill(DamageType::Default, true);
    });
}

void Enemy::VisitFields(FieldVisitor& v) {
    // Only authored fields are visited; run-time flags such as those for the punch, panic and
    // shield subscription are left out.
    Super::VisitFields(v);
    v("_sliceController", _sliceController);
    v("_isTutorActive", _isTutorActive);
    v("_killPlayerAfterPunchDelay", _killPlayerAfterPunchDelay);
    v("_distanceToAttackPlayer", _distanceToAttackPlayer);
    v("_faceController", _faceController);
    v("_hitFaceDuration", _hitFaceDuration);
    v("_knockOutVelocity", _knockOutVelocity);
    v("_deathMaterial", _deathMaterial);
    v("_panicEffect", _panicEffect);
    v("_skinnedMeshRenderers", _skinnedMeshRenderers);
    v("_currentSkin", _currentSkin);
    v("_characterSkinController", _characterSkinController);
    v("_shieldComponent", _shieldComponent);
    v("_weaponIteractComponents", _weaponIteractComponents);
    v("_objectConnectorTransform", _objectConnectorTransform);
}

}  // namespace game
