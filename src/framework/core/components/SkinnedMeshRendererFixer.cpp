/*
 * Hands the target and origin renderers to SkinnedMeshRendererUtils, which does the replacing of
 * bones or bounds. Both operations pass the renderer check first, and only the bone replacement
 * needs the name map, which is collected on the first request and then kept.
 */
#include "framework/core/components/SkinnedMeshRendererFixer.h"

#include <string>

namespace game {

void SkinnedMeshRendererFixer::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_skeletonRoot", _skeletonRoot);
    visitor("_targetRenderer", _targetRenderer);
    visitor("_originRenderer", _originRenderer);
    visitor("_ignoredBones", _ignoredBones);
}

const BonesByName& SkinnedMeshRendererFixer::AllBones() {
    if (_allBonesBuilt) return _allBones;
    // Set before the root check, so a missing root is logged once and later calls return the empty
    // map. A root assigned or bones changed after the first call are not picked up.
    _allBonesBuilt = true;
    if (!_skeletonRoot) {
        Debug::LogError(name() + ": SkinnedMeshRendererFixer has no skeleton root, no bones to bind");
        return _allBones;
    }
    _allBones = SkinnedMeshRendererUtils::CollectBones(*_skeletonRoot, _ignoredBones);
    return _allBones;
}

bool SkinnedMeshRendererFixer::HasRenderers(const char* operation) const {
    if (_targetRenderer && _originRenderer) return true;
    Debug::LogError(name() + ": SkinnedMeshRendererFixer." + operation + " needs a target and an origin renderer");
    return false;
}

void SkinnedMeshRendererFixer::Fix() {
    if (!HasRenderers("Fix")) return;
    SkinnedMeshRendererUtils::ReplaceBones(*_targetRenderer, *_originRenderer, AllBones());
}

void SkinnedMeshRendererFixer::FixBounds() {
    if (!HasRenderers("FixBounds")) return;
    SkinnedMeshRendererUtils::ReplaceBounds(*_targetRenderer, *_originRenderer);
}

}  // namespace game
