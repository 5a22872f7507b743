#pragma once

#include <optional>
#include <vector>

#include "framework/core/utils/SkinnedMeshRendererUtils.h"
#include "meta/skins/visuals/CharacterSkinControllerBase.h"
#include "meta/skins/visuals/SkinContainerInfo.h"

namespace game {

// Dresses skinned parts: meshes, materials and, for elements that name a skinned mesh, its bones by name.
class CharacterSkinController : public CharacterSkinControllerBase {
    ENGINE_TYPE(CharacterSkinController, CharacterSkinControllerBase)

public:
    const std::vector<SkinContainerInfo>& SkinContainers() const { return _skinContainers; }
    // The renderer look applied last (a copy, so it outlives the asset); null before any.
    const SkinInfo* CurrentSkinInfo() const { return _currentSkinInfo ? &*_currentSkinInfo : nullptr; }
    // Built on first use: the active transforms under the skeleton root not ignored, the first of a name winning.
    const BonesByName& AllBones();

    void Initialize() override;
    void SetSkin(const SkinInfo* skinInfo, bool shouldDisableOther) override;
    // With the flag, a part is shown exactly when the look dresses it (its Visibility aside).
    void SetSkin(const std::vector<RendererSkinElement>& elements, bool shouldDisableOther);
    void RefreshSkin();

    void VisitFields(FieldVisitor& v) override;

    bool _shouldCalculateBonesOnInitialize = false;
    Ref<Transform> _skeletonRoot;
    std::vector<Ref<Transform>> _ignoredBones;
    std::vector<SkinContainerInfo> _skinContainers;

private:
    std::optional<RendererSkinInfo> _currentSkinInfo;
    BonesByName _allBones;
    bool _allBonesBuilt = false;
};

}  // namespace game
