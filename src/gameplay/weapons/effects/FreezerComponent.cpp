/*
 * Ties a character's speed and the size of its ice to the remaining exposure. Start hides the ice
 * at zero scale, Damage shows and grows it, and Kill deactivates the character before the base
 * kill runs.
 */
#include "gameplay/weapons/effects/FreezerComponent.h"

#include "gameplay/weapons/effects/EffectSlowdown.h"

namespace game {

void FreezerComponent::Start() {
    WeaponIteractComponent::Start();
    for (const Ref<Transform>& ice : _bodyIces) {
        if (!ice) continue;
        ice->SetLocalScale(Vector3::zero());
        ice->sceneObject().SetActive(false);
    }
}

void FreezerComponent::Damage(float time) {
    WeaponIteractComponent::Damage(time);
    // Read after the base call, so it includes this exposure. At 0.3 the character runs at 0.3
    // speed and the ice stands at 0.7 scale.
    const float progress = Progress();
    SlowDownCharacter(Character().Get(), progress);
    // The pieces are activated once, on the first exposure; later calls only rescale them.
    if (!_isIceEnabled) {
        _isIceEnabled = true;
        for (const Ref<Transform>& ice : _bodyIces) {
            if (ice) ice->sceneObject().SetActive(true);
        }
    }
    for (const Ref<Transform>& ice : _bodyIces) {
        if (ice) ice->SetLocalScale(Vector3::one() * (1 - progress));
    }
}

void FreezerComponent::Kill() {
    if (Ref<HumanoidBase> character = Character()) character->sceneObject().SetActive(false);
    WeaponIteractComponent::Kill();
}

void FreezerComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_bodyIces", _bodyIces);
}

}  // namespace game
