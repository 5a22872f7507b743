#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

// Bones by name, as a skeleton offers them for rebinding.
using BonesByName = std::map<std::string, engine::Ref<engine::Transform>, std::less<>>;

// Rebinds a skinned mesh made for one skeleton to another skeleton with the same bone names.
class SkinnedMeshRendererUtils {
public:
    // target's bones become, in origin's bone order, the bones of allBones with the same names; names the map does
    // not hold (and bones of origin or entries of the map that are gone) are skipped, so the list may get shorter.
    // Then the bounds follow, as ReplaceBounds.
    static void ReplaceBones(engine::SkinnedMeshRenderer& target, const engine::SkinnedMeshRenderer& origin,
                             const BonesByName& allBones);
    static void ReplaceBounds(engine::SkinnedMeshRenderer& target, const engine::SkinnedMeshRenderer& origin);
    // The active transforms under root (root included) that are not ignored, by name; of two with one name the
    // first found wins.
    static BonesByName CollectBones(const engine::Transform& root,
                                    const std::vector<engine::Ref<engine::Transform>>& ignoredBones);
};

}  // namespace game
