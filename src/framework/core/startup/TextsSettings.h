#pragma once

#include <string>
#include <string_view>

#include "framework/Prelude.h"

namespace game {

// The UI texts the code fills in; composite formats take the value as {0}. Content may translate or reword them.
class TextsSettings : public DataAsset {
    ENGINE_TYPE(TextsSettings, DataAsset)

public:
    std::string PlayerDefaultName = "Player";
    std::string LevelFormat = "Level {0}";
    std::string BonusLevel = "Bonus Level";
    std::string BonusLevelFormat = "Bonus Level {0}";
    std::string DayFormat = "Day {0}";
    std::string CurrencyReward = "Reward {0}";
    std::string CurrencyAdditionalReward = "+{0}";
    std::string ChestText = "Chest";
    std::string UnlockRandomFormat = "Unlock random for {0}";
    std::string GetMoneyForAd = "Get money\n{0}";
    std::string ChestRoomInfo = "Get in chest room";
    std::string Unlocked = "Unlocked";
    std::string Use = "Use";
    std::string Used = "Used";
    std::string Play = "Play";

    // One text of the container's settings; without them its default, with an error naming the caller.
    static std::string Current(std::string TextsSettings::*text, std::string_view caller);

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
