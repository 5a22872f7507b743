#pragma once

#include <optional>
#include <vector>

#include "meta/skins/visuals/CharacterSkinController.h"

namespace game {

// Dresses plain mesh parts: the renderer shows a part exactly when the look dresses it and keeps it visible.
class CharacterMeshRendererSkinController : public CharacterSkinControllerBase {
    ENGINE_TYPE(CharacterMeshRendererSkinController, CharacterSkinControllerBase)

public:
    const std::vector<MeshRendererSkinContainerInfo>& SkinContainers() const { return _skinContainers; }

    void SetSkin(const SkinInfo* skinInfo, bool shouldDisableOther) override;
    // Copies this look (mesh, materials, shown) onto a controller with as many parts; nothing when the counts
    // differ or are 0. A target part takes the part at its index when that has its slot, else every part of its
    // slot in turn (the last wins).
    void CopyTo(CharacterMeshRendererSkinController& other) const;
    void CopyTo(CharacterSkinController& other) const;

    void VisitFields(FieldVisitor& v) override;

    std::vector<MeshRendererSkinContainerInfo> _skinContainers;

private:
    template <class Target, class Apply>
    void CopyParts(const std::vector<Target>& targets, Apply apply) const;

    std::optional<RendererSkinInfo> _currentSkinInfo;
};

}  // namespace game
