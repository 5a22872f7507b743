/*
 * Picks the member a reward group offers now: a random one on each call, or one remembered member
 * whose id is kept in the save file. The remembering path tries the cached reference first, then
 * the saved id, then the first collectable member in list order. Only that last step writes the
 * save.
 */
#include "meta/resources/GroupRewardSO.h"

#include "framework/core/utils/ListUtills.h"
#include "platform/storage/SaveFiles.h"

namespace game {

Ref<RewardSO> GroupRewardSO::Reward() {
    if (!_shouldRememberReward) {
        // Drawn anew on each call without asking CanCollect, so two calls in a row may give
        // different members.
        return ListUtills::GetRandomElement(_rewards);
    }
    if (_rememberedReward && _rememberedReward->CanCollect()) return _rememberedReward;
    _rememberedReward = nullptr;
    Ref<RewardSO> result = RememberedReward();
    if (!result || !result->CanCollect()) {
        result = nullptr;
        for (const Ref<RewardSO>& member : _rewards) {
            if (member && member->CanCollect()) {
                result = member;
                break;
            }
        }
        // With no collectable member the saved id becomes empty, which RememberedReward reads as
        // nothing remembered.
        SetRememberedId(result ? result->Id() : "");
    }
    _rememberedReward = result;
    return result;
}

std::string GroupRewardSO::RememberedId() const { return engine::SaveFiles::Load<std::string>(SaveKey(), ""); }

void GroupRewardSO::SetRememberedId(const std::string& id) { engine::SaveFiles::Save(SaveKey(), id); }

Ref<RewardSO> GroupRewardSO::RememberedReward() const {
    const std::string id = RememberedId();
    if (id.empty()) return nullptr;
    for (const Ref<RewardSO>& member : _rewards)
        if (member && member->Id() == id) return member;
    return nullptr;
}

void GroupRewardSO::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_shouldRememberReward", _shouldRememberReward);
    v("_rewards", _rewards);
    v("_groupId", _groupId);
    v("CanCollect", _canCollect);
    v("RewardWeight", _rewardWeight);
    v("RewardType", _rewardType);
    v("Text", _text);
}

}  // namespace game
