/*
 * Gives a character its body: passes set-up, tear-down, camera visibility and death on to the
 * animator wrapper and ragdoll, and turns contact events into calls on triggers and breakable
 * props. Initialize subscribes to the contact gatherer and Dispose unsubscribes, with one flag
 * keeping the two paired. The contact handlers are virtual, so a subclass receives contacts by
 * overriding them.
 */
#include "gameplay/characters/HumanoidBase.h"

#include "gameplay/characters/animation/CharacterAnimatorControllerBase.h"
#include "gameplay/props/BreakableObject.h"
#include "gameplay/triggers/TriggerBase.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/characters/Player.h"
#include "framework/core/utils/LayersNames.h"
#include "platform/core/Layers.h"

namespace game {

bool HumanoidBase::HasRequiredParts() {
    const bool base = CharacterBase::HasRequiredParts();
    // Runs even if the base check failed. The ragdoll and animator are not demanded here, which is
    // why their uses are guarded by null tests.
    const bool contacts = RequirePart(static_cast<bool>(_characterCollisionController), "_characterCollisionController");
    return base && contacts;
}

void HumanoidBase::Initialize() {
    CharacterBase::Initialize();
    if (!IsInMatch()) return;
    _characterCollisionController->Initialize();
    if (_ragdollController) _ragdollController->Initialize();
    if (_animatorControllerBase) _animatorControllerBase->Initialize();
    // A second Initialize with no Dispose in between must not add the handlers again, or each
    // contact would be handled twice.
    if (!_isSubscribedToContacts) {
        _characterCollisionController->OnCharacterTriggerEnter.Add(this, &HumanoidBase::OnOnCharacterTriggerEnter);
        _characterCollisionController->OnCharacterCollisionEnter.Add(this,
                                                                     &HumanoidBase::OnOnCharacterCollisionEnter);
        _isSubscribedToContacts = true;
    }
}

void HumanoidBase::Dispose() {
    CharacterBase::Dispose();
    if (!IsInMatch()) return;
    if (_characterCollisionController) _characterCollisionController->Dispose();
    if (_ragdollController) _ragdollController->Dispose();
    if (_animatorControllerBase) _animatorControllerBase->Dispose();
    if (_isSubscribedToContacts && _characterCollisionController) {
        _characterCollisionController->OnCharacterTriggerEnter.Remove(this, &HumanoidBase::OnOnCharacterTriggerEnter);
        _characterCollisionController->OnCharacterCollisionEnter.Remove(this,
                                                                        &HumanoidBase::OnOnCharacterCollisionEnter);
    }
    // Cleared even when the gatherer is gone, so that a later Initialize subscribes afresh.
    _isSubscribedToContacts = false;
}

void HumanoidBase::CameraVisibilityChanged(bool isCharacterVisibleByCamera) {
    // Coming back into view sets the speed to 1, whatever it was before the character left the
    // camera.
    if (_animatorControllerBase) _animatorControllerBase->SetSpeed(isCharacterVisibleByCamera ? 1.0f : 0.0f);
    if (_ragdollController) _ragdollController->SwitchFullActivity(isCharacterVisibleByCamera);
}

void HumanoidBase::OnOnKill() {
    CharacterBase::OnOnKill();
    // The character's own Dispose reaches both parts again later, so their Dispose has to bear a
    // second call.
    if (_animatorControllerBase) _animatorControllerBase->Dispose();
    if (_ragdollController) _ragdollController->Dispose();
}

void HumanoidBase::OnOnCharacterTriggerEnter(Ref<engine::Collider> collider) {
    if (!IsAlive() || !collider) return;
    const int layer = collider->sceneObject().layer();
    if (layer == engine::Layers::NameToLayer(LayersNames::Trigger)) {
        if (Ref<TriggerBase> trigger = collider->sceneObject().GetComponent<TriggerBase>()) {
            // The general call comes first, then the one for the side. The team is compared
            // exactly, so a character with None or All gets the general call alone.
            trigger->AnyCharacterTrigger(*this);
            if (Team() == CharacterTeam::Player) {
                if (auto* player = dynamic_cast<Player*>(this)) trigger->PlayerCharacterTrigger(*player);
            }
            if (Team() == CharacterTeam::Enemy) {
                if (auto* enemy = dynamic_cast<Enemy*>(this)) trigger->EnemyCharacterTrigger(*enemy);
            }
        }
    }
    if (layer == engine::Layers::NameToLayer(LayersNames::Breakable)) {
        if (auto* breakable = collider->GetComponent<BreakableObjects::BreakableObject>()) breakable->TriggerBreak();
    }
}

void HumanoidBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_animatorControllerBase", _animatorControllerBase);
    v("_characterCollisionController", _characterCollisionController);
    v("_ragdollController", _ragdollController);
}

}  // namespace game
