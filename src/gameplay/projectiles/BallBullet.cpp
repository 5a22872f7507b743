/*
 * Launches a ball with one physics impulse and, when it touches a ragdoll part, fixes it there and
 * starts a timer that ends in an explosion. Control runs from TryDamage through AttachBullet to a
 * delayed callback, which calls Explosion. _hitCharacter carries the victim from the hit to the
 * explosion, and _explosionRoutine holds the pending timer. StopDestroy drops that timer along
 * with the base lifetime, so a ball that goes back to its pool leaves no explosion pending.
 */
#include "gameplay/projectiles/BallBullet.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/core/effects/EffectSpawner.h"
#include "framework/core/effects/EffectsUtils.h"
#include "framework/core/utils/LayersNames.h"
#include "framework/core/utils/ListUtills.h"
#include "framework/sound/Sound3dSfxSource.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace game {

namespace {

// The ball leaves the gun faster than its authored speed.
constexpr float LaunchSpeedFactor = 3;

}  // namespace

void BallBullet::Initialize() {
    BulletBase::Initialize();
    CancelExplosion();
    _hitCharacter = nullptr;
    if (_collider) _collider->SetEnabled(true);
    if (_rigidbody) {
        // Sticking to a body made the ball kinematic, and a kinematic body ignores forces, so this
        // has to come before the launch impulse.
        _rigidbody->SetIsKinematic(false);
        // Leftover speed from an earlier use would otherwise add to the impulse. With _speed 10
        // the impulse is 30, which gives a mass of 2 a speed of 15.
        _rigidbody->SetVelocity(Vector3::zero());
        _rigidbody->AddForce(transform().forward() * (_speed * LaunchSpeedFactor), engine::ForceMode::Impulse);
    }
    if (_renderer && !_colors.empty())
        if (Ref<engine::Material> material = _renderer->material()) material->SetColor(ListUtills::GetRandomElement(_colors));
}

bool BallBullet::TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool canHit) {
    if (!hitTransform || !LayersNames::IsOn(*hitTransform, LayersNames::Ragdoll)) {
        // The base still applies its effects and damage, but its result is dropped, so a wall or a
        // prop does not end the flight through the return value.
        BulletBase::TryDamage(hitTransform, hitPoint, false);
        return false;
    }
    if (_collider) _collider->SetEnabled(false);
    if (_rigidbody) _rigidbody->SetIsKinematic(true);
    auto* partCollider = hitTransform->GetComponent<engine::Collider>();
    const Vector3 position = transform().position();
    // AttachBullet also clears _isActive, so later casts and contacts return early while the ball
    // is stuck.
    AttachBullet(hitTransform, partCollider ? partCollider->ClosestPoint(position) : position);
    if (Ref<CharacterBase> character = CharacterOf(*hitTransform)) {
        _hitCharacter = character;
        Ref<Sound3dSfxSource> source = character->EffectSfxSource();
        if (source && !source->IsPlaying()) {
            source->SetSounds({_timerSound}, true);
            source->Play(true);
        }
        if (_blinkingEffect) {
            _blinkingEffect->info.LifeTime = _explosionTimer;
            EffectsUtils::Spawn(*_blinkingEffect);
        }
    }
    (void)canHit;
    // The stuck ball now lives by the explosion timer, not by its lifetime. This must precede the
    // scheduling below, because it would cancel a timer stored before it.
    StopDestroy();
    Ref<BallBullet> self(this);
    _explosionRoutine = DelayManager::Instance()->ExecuteInTime(_explosionTimer, [self] {
        if (!self) return;
        // The handle is cleared first because Explosion reaches CancelExplosion through
        // DestroyBullet and StopDestroy, which would otherwise stop the routine that is running.
        self->_explosionRoutine = {};
        self->Explosion();
    });
    return false;
}

void BallBullet::StopDestroy() {
    BulletBase::StopDestroy();
    CancelExplosion();
}

void BallBullet::CancelExplosion() {
    if (_explosionRoutine) DelayManager::Instance()->StopExecuter(_explosionRoutine);
    _explosionRoutine = {};
}

void BallBullet::Explosion() {
    Ref<CharacterBase> character = _hitCharacter;
    if (character && character->IsAlive()) {
        if (Ref<HealthComponent> health = character->HealthComponent()) health->Kill(DamageType::Splat, false);
        if (Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel())
            level->PlaySplatEffect(character->SplatScreenParticle());
        if (Ref<Sound3dSfxSource> source = character->EffectSfxSource()) {
            source->SetSounds({_explosionSound}, true);
            source->Play(false);
        }
        if (_explosionEffect) {
            auto spawned = EffectsUtils::Spawn(*_explosionEffect);
            Ref<engine::Rigidbody> hips = character->HipsRigidbody();
            if (spawned && spawned->Effect() && hips) spawned->Effect()->transform().SetPosition(hips->transform().position());
        }
    }
    // Forced, so the ball is returned even when _isDestroy is off.
    DestroyBullet(true, true);
}

void BallBullet::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_renderer", _renderer);
    v("_colors", _colors);
    v("_explosionTimer", _explosionTimer);
    v("_timerSound", _timerSound);
    v("_explosionSound", _explosionSound);
    v("_blinkingEffect", _blinkingEffect);
    v("_explosionEffect", _explosionEffect);
}

}  // namespace game
