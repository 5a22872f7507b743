/*
 * Looks up one UI text in the container's settings, or in a default-built object when there are
 * none.
 */
#include "framework/core/startup/TextsSettings.h"

#include "framework/core/startup/GameContainer.h"

namespace game {

// The member pointer selects the text: &TextsSettings::Play reads Play from whichever object is
// used.
std::string TextsSettings::Current(std::string TextsSettings::*text, std::string_view caller) {
    Ref<GameContainer> container = GameContainer::Instance();
    // A text left empty in the settings is returned as it is; only missing settings lead to the
    // fallback.
    if (Ref<TextsSettings> texts = container ? container->TextsSettings() : Ref<TextsSettings>()) return (*texts).*text;
    // A temporary object supplies the default, so the default texts are written only in the member
    // initialisers.
    std::string fallback = TextsSettings{}.*text;
    Debug::LogError(std::string(caller) + ": GameContainer has no TextsSettings; the default \"" + fallback +
                    "\" is used");
    return fallback;
}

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
