#pragma once

#include "platform/core/Fields.h"

namespace game {

// The random search that flashes one offer after another before settling on one: how many flashes, the first
// pause and how much each further pause grows, so the search visibly slows down.
struct SearchRandomButtonInfo {
    int SearchesCount = 0;
    float TimeBetweenSwitch = 0.0f;
    float IncreaseTimeDelta = 0.0f;

    // Seconds of real time to wait after flash number `step` (0-based).
    float PauseAfter(int step) const { return TimeBetweenSwitch + IncreaseTimeDelta * static_cast<float>(step); }

    void VisitFields(engine::FieldVisitor& v) {
        v("SearchesCount", SearchesCount);
        v("TimeBetweenSwitch", TimeBetweenSwitch);
        v("IncreaseTimeDelta", IncreaseTimeDelta);
    }
};

}  // namespace game
