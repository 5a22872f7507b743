/*
 * Reports a newly owned skin to analytics; AddSkin() calls it after recording ownership in memory,
 * and skips it for default skins.
 */
#include "meta/skins/SkinUnlockEvent.h"

#include "meta/skins/SkinUnlockTypes.h"
#include "platform/ui/TextCase.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {

void SendSkinUnlockEvent(const ISkinReward& skin, const std::string& unlockType) {
    AnalyticsParameters parameters;
    // For skin assets this is the authored _skinType, lower-cased like the id; rarity goes out
    // unchanged.
    parameters.Set("skin_type", engine::TextCase::ToLower(skin.RewardType()));
    parameters.Set("skin_name", engine::TextCase::ToLower(skin.Id()));
    parameters.Set("skin_rarity", skin.SkinRarity());
    parameters.Set("unlock_type", unlockType.empty() ? std::string(SkinUnlockTypes::Debug) : unlockType);
    AnalyticsManager::Instance()->SendEvent("skin_unlock", parameters, AnalyticsType::CustomEvents);
}

}  // namespace game
