#pragma once

#include <vector>

#include "framework/ui/localization/LocalizationData.h"

namespace game {

// The languages the game has tables for; exactly one of them is English, the fallback.
class LocalizationDataContainer {
public:
    std::vector<LocalizationData> localizations;

    void VisitFields(engine::FieldVisitor& v) { v("localizations", localizations); }
};

}  // namespace game
