#pragma once

#include <vector>

#include "framework/core/singletons/AssetSingleton.h"
#include "gameplay/characters/ragdoll/RagdollInfo.h"
#include "platform/math/AnimationCurve.h"

namespace game {

// The push profile every character shares: over how many frames a push is spread and the share of each frame.
class RagdollSettings : public AssetSingleton<RagdollSettings> {
    ENGINE_TYPE(RagdollSettings, DataAsset)

public:
    const std::vector<RagdollInfo>& RagdollInfos() const { return _ragdollInfos; }
    int ForceIterationCount() const { return _forceIterationCount; }
    const engine::AnimationCurve& ForceCurve() const { return _forceCurve; }
    // A count of at least 1 and a curve with keys: pushes can be spread. Otherwise the asset's error is logged
    // once and bodies fall unpushed.
    bool IsUsable() const { return _isUsable; }

    void VisitFields(FieldVisitor& v) override;

protected:
    void AfterFieldsWritten() override;

private:
    std::vector<RagdollInfo> _ragdollInfos;
    int _forceIterationCount = 0;
    engine::AnimationCurve _forceCurve;
    bool _isUsable = false;
};

}  // namespace game
