#pragma once

#include <vector>

#include "meta/skins/visuals/CharacterSkinControllerBase.h"

namespace game {

// Dresses slots by placing copies of the look's objects at each of the slot's points.
class CharacterObjectsSkinController : public CharacterSkinControllerBase {
    ENGINE_TYPE(CharacterObjectsSkinController, CharacterSkinControllerBase)

public:
    struct SkinContainerInfo {
        game::SkinType SkinType = game::SkinType::None;
        std::vector<Ref<Transform>> SkinPoint;

        void AddCreated(Ref<SceneObject> object) { _createdObjects.push_back(object); }
        void ClearAll();

        void VisitFields(FieldVisitor& v) {
            v("SkinType", SkinType);
            v("SkinPoint", SkinPoint);
        }

    private:
        std::vector<Ref<SceneObject>> _createdObjects;
    };

    // A dressed slot loses the copies it had; a slot the look does not dress keeps them.
    void SetSkin(const SkinInfo* skinInfo, bool shouldDisableOther) override;
    void ClearAll();

    void VisitFields(FieldVisitor& v) override;

    std::vector<SkinContainerInfo> _skinContainers;
};

}  // namespace game
