#include "framework/core/utils/SkinnedMeshRendererUtils.h"

#include <algorithm>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace game {

void SkinnedMeshRendererUtils::ReplaceBones(engine::SkinnedMeshRenderer& target,
                                            const engine::SkinnedMeshRenderer& origin, const BonesByName& allBones) {
    std::vector<engine::Ref<engine::Transform>> bones;
    bones.reserve(origin.bones().size());
    for (const engine::Ref<engine::Transform>& bone : origin.bones()) {
        if (!bone) continue;
        const auto found = allBones.find(bone->name());
        if (found == allBones.end() || !found->second) continue;
        bones.push_back(found->second);
    }
    target.SetBones(std::move(bones));
    ReplaceBounds(target, origin);
}

void SkinnedMeshRendererUtils::ReplaceBounds(engine::SkinnedMeshRenderer& target,
                                             const engine::SkinnedMeshRenderer& origin) {
    target.SetLocalBounds(origin.localBounds());
}

BonesByName SkinnedMeshRendererUtils::CollectBones(const engine::Transform& root,
                                                   const std::vector<engine::Ref<engine::Transform>>& ignoredBones) {
    BonesByName bones;
    for (engine::Transform* bone : root.GetComponentsInChildren<engine::Transform>(false)) {
        const bool ignored = std::find(ignoredBones.begin(), ignoredBones.end(), bone) != ignoredBones.end();
        if (!ignored) bones.emplace(bone->name(), bone);
    }
    return bones;
}

}  // namespace game
