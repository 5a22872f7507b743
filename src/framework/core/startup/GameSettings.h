#pragma once

#include "framework/Prelude.h"

namespace game {

// Tuning of the game's economy that the framework reads.
class GameSettings : public DataAsset {
    ENGINE_TYPE(GameSettings, DataAsset)

public:
    // Main money paid per killed enemy on the win screen.
    int MainCurrencyPerKilledCharacter = 0;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
