/*
 * Dresses plain mesh parts from a renderer look and copies the result onto other controllers.
 * SetSkin finds one element per part by slot and writes its mesh, materials and visibility
 * straight to the part's components. Both CopyTo overloads read those live components rather than
 * the stored look, and share CopyParts for pairing parts, so they differ only in how a pair is
 * written.
 */
#include "meta/skins/visuals/CharacterMeshRendererSkinController.h"

#include "meta/skins/visuals/SkinElements.h"

namespace game {

void CharacterMeshRendererSkinController::SetSkin(const SkinInfo* skinInfo, bool shouldDisableOther) {
    Super::SetSkin(skinInfo, shouldDisableOther);
    // Null or a look of another kind gives null here, so the parts and the stored look stay as
    // they were.
    const auto* look = dynamic_cast<const RendererSkinInfo*>(skinInfo);
    if (!look) return;
    _currentSkinInfo = *look;
    for (const MeshRendererSkinContainerInfo& part : _skinContainers) {
        const RendererSkinElement* element = FindSkinElement(_currentSkinInfo->SkinElements, part.SkinType);
        // A part the look lacks is hidden only with the flag and otherwise keeps its state; a
        // dressed part follows Visibility either way.
        if ((element || shouldDisableOther) && part.Renderer)
            part.Renderer->SetEnabled(element != nullptr && element->Visibility);
        if (!element) continue;
        // An element without a mesh or without materials leaves the part's current ones in place.
        if (element->Mesh && part.Filter) part.Filter->SetSharedMesh(element->Mesh);
        if (!element->Materials.empty() && part.Renderer) part.Renderer->SetSharedMaterials(element->Materials);
    }
}

template <class Target, class Apply>
void CharacterMeshRendererSkinController::CopyParts(const std::vector<Target>& targets, Apply apply) const {
    if (targets.size() != _skinContainers.size() || targets.empty()) return;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (_skinContainers[i].SkinType == targets[i].SkinType) {
            apply(_skinContainers[i], targets[i]);
            continue;
        }
        // With source slots A, B and target slots B, A no index matches, so target 0 takes source
        // 1 and target 1 takes source 0.
        for (const MeshRendererSkinContainerInfo& source : _skinContainers)
            if (source.SkinType == targets[i].SkinType) apply(source, targets[i]);
    }
}

void CharacterMeshRendererSkinController::CopyTo(CharacterMeshRendererSkinController& other) const {
    CopyParts(other._skinContainers, [](const MeshRendererSkinContainerInfo& from,
                                        const MeshRendererSkinContainerInfo& to) {
        if (!from.Renderer || !to.Renderer) return;
        if (from.Filter && to.Filter) to.Filter->SetSharedMesh(from.Filter->sharedMesh());
        to.Renderer->SetSharedMaterials(from.Renderer->sharedMaterials());
        to.Renderer->SetEnabled(from.Renderer->enabled());
    });
}

void CharacterMeshRendererSkinController::CopyTo(CharacterSkinController& other) const {
    CopyParts(other._skinContainers, [](const MeshRendererSkinContainerInfo& from, const SkinContainerInfo& to) {
        if (!from.Renderer || !to.Renderer) return;
        // A skinned target holds its mesh on the renderer itself, so no target filter is involved.
        if (from.Filter) to.Renderer->SetSharedMesh(from.Filter->sharedMesh());
        to.Renderer->SetSharedMaterials(from.Renderer->sharedMaterials());
        to.Renderer->SetEnabled(from.Renderer->enabled());
    });
}

void CharacterMeshRendererSkinController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_skinContainers", _skinContainers);
}

}  // namespace game
