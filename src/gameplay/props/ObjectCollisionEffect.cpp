/*
 * Answers a contact with the effect and sound listed for the other object's layer. A contact must
 * first pass the quiet time counted from Awake, the optional speed test and the table lookup;
 * failing one of them ends it silently.
 */
#include "gameplay/props/ObjectCollisionEffect.h"

#include "framework/core/effects/EffectsUtils.h"
#include "framework/sound/SoundManager.h"

namespace game {

void ObjectCollisionEffect::Awake() { _awakeTime = Time::realtimeSinceStartupAsDouble(); }

void ObjectCollisionEffect::OnCollisionEnter(const engine::Collision& collision) {
    if (Time::realtimeSinceStartupAsDouble() - _awakeTime < _timeFromAwakeToPlayCollisionEffects) return;
    // This measures the prop's own speed, not the contact's relative speed, and is skipped without
    // a rigidbody.
    if (_minVelocityForSpawnEffect > 0 && _rigidbody && _rigidbody->velocity().magnitude() < _minVelocityForSpawnEffect)
        return;
    const SceneObject* other = collision.sceneObject();
    if (!_effectSettings || !other) return;
    const CollisionEffectInfo* info = _effectSettings->Find(other->layer());
    if (!info) return;
    std::shared_ptr<SpawnedEffect> effect = EffectsUtils::Spawn(info->Effect, &transform());
    SoundManager::Instance()->PlaySfx(info->SoundName);
    // The sound has already been played here; without a contact point the effect stays where it
    // was spawned.
    if (!effect || !effect->Effect() || collision.contactCount() == 0) return;
    const engine::ContactPoint& contact = collision.GetContact(0);
    // The effect looks against the normal of the first contact.
    effect->Effect()->transform().SetPositionAndRotation(contact.point(), Quaternion::LookRotation(-contact.normal()));
}

void ObjectCollisionEffect::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_rigidbody", _rigidbody);
    v("_effectSettings", _effectSettings);
    v("_minVelocityForSpawnEffect", _minVelocityForSpawnEffect);
    v("_timeFromAwakeToPlayCollisionEffects", _timeFromAwakeToPlayCollisionEffects);
}

}  // namespace game
