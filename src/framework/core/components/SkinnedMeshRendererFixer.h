#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/core/utils/SkinnedMeshRendererUtils.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace game {

// Rebinds a skinned mesh made for another skeleton to the bones under _skeletonRoot, by bone name. Run on content.
class SkinnedMeshRendererFixer : public Behaviour {
    ENGINE_TYPE(SkinnedMeshRendererFixer, Behaviour)

public:
    Ref<Transform> _skeletonRoot;
    Ref<engine::SkinnedMeshRenderer> _targetRenderer;
    Ref<engine::SkinnedMeshRenderer> _originRenderer;
    std::vector<Ref<Transform>> _ignoredBones;

    // Built on first use: the active transforms under _skeletonRoot (the root included) not in _ignoredBones; of
    // two bones with one name the first in hierarchy order wins.
    const BonesByName& AllBones();

    // Both log an error and change nothing when a renderer is missing.
    void Fix();
    void FixBounds();

    void VisitFields(FieldVisitor& visitor) override;

private:
    bool HasRenderers(const char* operation) const;

    BonesByName _allBones;
    bool _allBonesBuilt = false;
};

}  // namespace game
