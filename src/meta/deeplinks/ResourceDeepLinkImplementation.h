#pragma once

#include "meta/deeplinks/DeepLinkImplementation.h"
#include "meta/resources/RewardSO.h"

namespace game {

// Grants a reward once per installation (remembered in the default save file under SaveKey).
class ResourceDeepLinkImplementation : public DeepLinkImplementation {
    ENGINE_TYPE(ResourceDeepLinkImplementation, DeepLinkImplementation)

public:
    static constexpr const char* CollectedPostfix = "_deeplink_collected";

    Ref<RewardSO> _reward;
    // Put the reward to use after collecting it (a skin equipped).
    bool _shouldUse = true;

    Ref<RewardSO> Reward() const { return _reward; }
    const std::string& SaveKey();
    bool IsResourceCollected();
    void SetIsResourceCollected(bool value);
    void Apply() override;

    void VisitFields(FieldVisitor& v) override;

private:
    std::string _saveKey;
};

}  // namespace game
