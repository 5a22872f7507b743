/*
 * Passes trigger and collision contacts through one check, which breaks the other object if it is
 * on the Breakable layer and carries a BreakableObject. The break is called directly, so the
 * prop's durability and arming wait do not apply.
 */
#include "gameplay/props/DestroyBreakableTrigger.h"

#include "framework/core/utils/LayersNames.h"
#include "gameplay/props/BreakableObject.h"
#include "platform/core/Layers.h"

namespace game {

namespace {

void BreakOn(SceneObject& object, BreakableObjects::BreakableObject* breakable) {
    if (object.layer() != engine::Layers::NameToLayer(LayersNames::Breakable) || !breakable) return;
    breakable->TriggerBreak();
}

}  // namespace

void DestroyBreakableTrigger::OnTriggerEnter(engine::Collider& other) {
    BreakOn(other.sceneObject(), other.GetComponent<BreakableObjects::BreakableObject>());
}

void DestroyBreakableTrigger::OnCollisionEnter(const engine::Collision& collision) {
    SceneObject* other = collision.sceneObject();
    // A collision may come without an object.
    if (other) BreakOn(*other, other->GetComponent<BreakableObjects::BreakableObject>());
}

}  // namespace game
