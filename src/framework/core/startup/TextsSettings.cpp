#include "framework/core/startup/TextsSettings.h"

namespace game {

void TextsSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("PlayerDefaultName", PlayerDefaultName);
    v("LevelFormat", LevelFormat);
    v("BonusLevel", BonusLevel);
    v("BonusLevelFormat", BonusLevelFormat);
    v("DayFormat", DayFormat);
    v("CurrencyReward", CurrencyReward);
    v("CurrencyAdditionalReward", CurrencyAdditionalReward);
    v("ChestText", ChestText);
    v("UnlockRandomFormat", UnlockRandomFormat);
    v("GetMoneyForAd", GetMoneyForAd);
    v("ChestRoomInfo", ChestRoomInfo);
    v("Unlocked", Unlocked);
    v("Use", Use);
    v("Used", Used);
    v("Play", Play);
}

}  // namespace game
