#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/resources/RewardSO.h"

namespace game {

// Stands for one of its members. Collecting the group grants nothing: callers ask Reward() for the member and
// collect that one. A remembering group keeps offering the same member, across runs, while it stays collectable.
class GroupRewardSO : public RewardSO {
    ENGINE_TYPE(GroupRewardSO, RewardSO)

public:
    static constexpr std::string_view RememberedPrefix = "remembered_group_reward_";

    bool CanCollect() const override { return _canCollect; }
    float RewardWeight() const override { return _rewardWeight; }
    std::string RewardType() const override { return _rewardType; }
    std::string Text() const override { return _text; }
    void Collect() override {}

    // The member to grant now, or null.
    Ref<RewardSO> Reward();
    // The saved id of the remembered member (default file).
    std::string RememberedId() const;
    void SetRememberedId(const std::string& id);
    // The first member whose Id is the saved id; null when the id is empty or names no member.
    Ref<RewardSO> RememberedReward() const;

    void VisitFields(FieldVisitor& v) override;

    bool _shouldRememberReward = false;
    std::vector<Ref<RewardSO>> _rewards;
    std::string _groupId;
    bool _canCollect = false;
    float _rewardWeight = 0;
    std::string _rewardType;
    std::string _text;

private:
    std::string SaveKey() const { return std::string(RememberedPrefix) + _groupId; }

    Ref<RewardSO> _rememberedReward;
};

}  // namespace game
