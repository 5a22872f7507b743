/*
 * Dresses skinned parts from a renderer look and rebinds their bones to this character's skeleton.
 * The SkinInfo overload keeps a copy of the look and hands its elements to the overload that does
 * the work; RefreshSkin replays that copy. Bones are collected once, in Initialize or on first
 * use, and reused for every later rebind.
 */
#include "meta/skins/visuals/CharacterSkinController.h"

#include "meta/skins/visuals/SkinElements.h"

namespace game {

const BonesByName& CharacterSkinController::AllBones() {
    if (_allBonesBuilt) return _allBones;
    // Set before collecting, so a missing root is logged once and later calls return the bones
    // still empty.
    _allBonesBuilt = true;
    if (_skeletonRoot) {
        _allBones = SkinnedMeshRendererUtils::CollectBones(*_skeletonRoot, _ignoredBones);
    } else {
        Debug::LogError(name() + ": CharacterSkinController has no _skeletonRoot, no bones to bind");
    }
    return _allBones;
}

void CharacterSkinController::Initialize() {
    Super::Initialize();
    // Collecting here moves the skeleton walk from the first rebind to setup.
    if (_shouldCalculateBonesOnInitialize) AllBones();
}

void CharacterSkinController::SetSkin(const SkinInfo* skinInfo, bool shouldDisableOther) {
    Super::SetSkin(skinInfo, shouldDisableOther);
    const auto* look = dynamic_cast<const RendererSkinInfo*>(skinInfo);
    if (!look) return;
    _currentSkinInfo = *look;
    SetSkin(_currentSkinInfo->SkinElements, shouldDisableOther);
}

void CharacterSkinController::SetSkin(const std::vector<RendererSkinElement>& elements, bool shouldDisableOther) {
    for (const SkinContainerInfo& part : _skinContainers) {
        if (!part.Renderer) continue;
        const RendererSkinElement* element = FindSkinElement(elements, part.SkinType);
        // Acts on the whole scene object, not just the renderer. Without the flag an inactive part
        // stays inactive even when dressed.
        if (shouldDisableOther) part.Renderer->sceneObject().SetActive(element != nullptr);
        if (!element) continue;
        if (element->Mesh) part.Renderer->SetSharedMesh(element->Mesh);
        if (!element->Materials.empty()) part.Renderer->SetSharedMaterials(element->Materials);
        if (element->SkinnedMeshRenderer)
            SkinnedMeshRendererUtils::ReplaceBones(*part.Renderer, *element->SkinnedMeshRenderer, AllBones());
    }
}

void CharacterSkinController::RefreshSkin() {
    // The look passed is the stored copy itself. Going through the virtual SetSkin lets the
    // implementation hear the refresh too, and parts the look lacks are deactivated.
    if (_currentSkinInfo) SetSkin(CurrentSkinInfo(), true);
}

void CharacterSkinController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_shouldCalculateBonesOnInitialize", _shouldCalculateBonesOnInitialize);
    v("_skeletonRoot", _skeletonRoot);
    v("_ignoredBones", _ignoredBones);
    v("_skinContainers", _skinContainers);
}

}  // namespace game
