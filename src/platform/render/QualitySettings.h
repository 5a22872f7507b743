#pragma once

#include <string>
#include <vector>

namespace engine {

// Quality levels by index into names(); the current one lives in Engine::settings().qualityLevel. Headless a
// level changes nothing else.
class QualitySettings {
public:
    static int GetQualityLevel();
    // Out of range: clamped to the levels, with a warning.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static void IncreaseLevel(bool applyExpensiveChanges = false);
    static void DecreaseLevel(bool applyExpensiveChanges = false);
    // "Very Low", "Low", "Medium", "High", "Very High", "Ultra" unless content sets others.
    static const std::vector<std::string>& names();
    // An empty list is refused with an error. The current level is clamped to the new list.
    static void SetNames(std::vector<std::string> names);
};

}  // namespace engine
