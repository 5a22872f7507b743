/*
 * Holds the one-way switch that obstacles share: trigger contacts, collisions and linked obstacles
 * all lead to Activate(), which sets a flag that nothing here clears. The callers here test that
 * flag first, through TryActivate() or CanCollision(), because Activate() itself does not. Killing
 * an enemy on collision is separate from this switch.
 */
#include "gameplay/obstacles/ObstacleBase.h"

#include <algorithm>

#include "framework/core/utils/LayersNames.h"
#include "framework/sound/PlaybackSettings.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/characters/collisions/CharacterCollisionController.h"
#include "gameplay/characters/collisions/CollisionEntity.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "platform/core/Layers.h"

namespace game {

int ObstacleBase::ActivateTriggerId() {
    static const int id = engine::Animator::StringToHash("Activate");
    return id;
}

void ObstacleBase::Start() {
    for (const Ref<ObstacleBase>& obstacle : _obstaclesForActivateCurrent) {
        // Links run one way: this obstacle follows the listed ones, and they don't follow it
        // unless they list it too.
        if (obstacle) obstacle->OnActivate.Add(this, &ObstacleBase::OnLinkedObstacleActivate);
    }
}

void ObstacleBase::OnLinkedObstacleActivate() { TryActivate(); }

bool ObstacleBase::CanCollision(const SceneObject& object) const {
    // Objects are compared by address, so an empty list entry matches nothing.
    const bool ignored = std::any_of(_ignoreCollisionObjects.begin(), _ignoreCollisionObjects.end(),
                                     [&object](const Ref<SceneObject>& ignoredObject) {
                                         return ignoredObject.Get() == &object;
                                     });
    return !ignored && !_isActive;
}

Ref<CharacterBase> ObstacleBase::CharacterOfPart(SceneObject& object) {
    // Walks from the part to its contact controller and on to the character; a gap at either step
    // gives null.
    auto* entity = object.GetComponent<CollisionEntity>();
    Ref<CharacterCollisionController> contacts = entity ? entity->CharacterCollision() : nullptr;
    return contacts ? contacts->Character() : nullptr;
}

void ObstacleBase::OnTriggerEnter(engine::Collider& other) {
    if (_activateOnTrigger && CanCollision(other.sceneObject())) Activate();
}

void ObstacleBase::OnCollisionEnter(const engine::Collision& collision) {
    // Stored before any test, so an override of Activate() can already read the contact that set
    // it off.
    _lastCollision = collision;
    SceneObject* other = collision.sceneObject();
    if (!other) return;
    // Neither the active flag nor the ignore list is consulted here, so an obstacle already set
    // off still kills.
    if (other->layer() == engine::Layers::NameToLayer(LayersNames::Character)) {
        Ref<CharacterBase> character = CharacterOfPart(*other);
        if (character && dynamic_cast<Enemy*>(character.Get()) && character->HealthComponent())
            character->HealthComponent()->Kill(DamageType::Default, true);
    }
    if (_activateOnCollision && CanCollision(*other)) Activate();
}

void ObstacleBase::TryActivate() {
    if (!_isActive) Activate();
}

void ObstacleBase::Activate() {
    if (_animator) _animator->SetTrigger(ActivateTriggerId());
    // Set before the event is raised: if A and B list each other, A's event activates B, and B's
    // event finds A active and stops there.
    _isActive = true;
    OnActivate.Invoke();
    SoundManager::Instance()->PlaySfx(_activateSound, PlaybackSettings(false, 1));
}

void ObstacleBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_activateOnTrigger", _activateOnTrigger);
    v("_activateOnCollision", _activateOnCollision);
    v("_activateOnForce", _activateOnForce);
    v("_animator", _animator);
    v("_ignoreCollisionObjects", _ignoreCollisionObjects);
    v("_obstaclesForActivateCurrent", _obstaclesForActivateCurrent);
    v("_activateSound", _activateSound);
    v("_killEnemySound", _killEnemySound);
}

}  // namespace game
