/*
 * Dresses slots by instantiating the look's template under each of the slot's points. Each slot
 * lists the copies it made, and that list is what SetSkin and ClearAll use to destroy them.
 */
#include "meta/skins/visuals/CharacterObjectsSkinController.h"

#include "meta/skins/visuals/SkinElements.h"

namespace game {

void CharacterObjectsSkinController::SkinContainerInfo::ClearAll() {
    // A copy may already have been destroyed elsewhere, so each reference is tested first.
    for (const Ref<SceneObject>& created : _createdObjects)
        if (created) Destroy(created);
    _createdObjects.clear();
}

void CharacterObjectsSkinController::SetSkin(const SkinInfo* skinInfo, bool shouldDisableOther) {
    Super::SetSkin(skinInfo, shouldDisableOther);
    const auto* look = dynamic_cast<const ObjectSkinInfo*>(skinInfo);
    if (!look) return;
    for (SkinContainerInfo& part : _skinContainers) {
        const ObjectSkinElement* element = FindSkinElement(look->SkinElements, part.SkinType);
        if (!element) continue;
        // Clearing comes before the template check, so an element without a template empties its
        // slot.
        part.ClearAll();
        if (!element->SkinTemplate) continue;
        for (const Ref<Transform>& point : part.SkinPoint)
            if (point) part.AddCreated(Instantiate(*element->SkinTemplate, point.Get()));
    }
}

void CharacterObjectsSkinController::ClearAll() {
    for (SkinContainerInfo& part : _skinContainers) part.ClearAll();
}

void CharacterObjectsSkinController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_skinContainers", _skinContainers);
}

}  // namespace game
