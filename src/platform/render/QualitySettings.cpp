/*
 * Keeps the list of level names in a function-local static and the current index in the engine
 * settings. Reads and writes of the index go through Clamp, so callers see an index within the
 * list whatever was stored. Replacing the names therefore also clamps the stored index again.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetHooks.h"

namespace engine {

namespace {

std::vector<std::string> DefaultNames() {
    return {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
}

std::vector<std::string>& Names() {
    static std::vector<std::string> names = DefaultNames();
    // The hook is added once, on the first call, and puts the default names back on reset.
    static const bool registered = (ResetHooks::Add([] { names = DefaultNames(); }), true);
    (void)registered;
    return names;
}

int Clamp(int index) {
    // With six names, 9 becomes 5 and -1 becomes 0. std::clamp needs a non-empty list here, which
    // SetNames guarantees.
    return std::clamp(index, 0, static_cast<int>(Names().size()) - 1);
}

}  // namespace

int QualitySettings::GetQualityLevel() {
    // The setting is a plain value that tests may write: read it within the levels.
    return Clamp(Engine::Instance().settings().qualityLevel);
}

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    const int clamped = Clamp(index);
    if (clamped != index)
        Debug::LogWarning("Quality level " + std::to_string(index) + " does not exist; using " +
                          std::to_string(clamped) + " (" + Names()[static_cast<size_t>(clamped)] + ")");
    Engine::Instance().settings().qualityLevel = clamped;
}

void QualitySettings::IncreaseLevel(bool applyExpensiveChanges) {
    const int level = GetQualityLevel();
    if (level + 1 < static_cast<int>(Names().size())) SetQualityLevel(level + 1, applyExpensiveChanges);
}

void QualitySettings::DecreaseLevel(bool applyExpensiveChanges) {
    const int level = GetQualityLevel();
    if (level > 0) SetQualityLevel(level - 1, applyExpensiveChanges);
}

const std::vector<std::string>& QualitySettings::names() {
    return Names();
}

void QualitySettings::SetNames(std::vector<std::string> names) {
    if (names.empty()) {
        Debug::LogError("QualitySettings: the list of quality levels cannot be empty; kept the previous one");
        return;
    }
    Names() = std::move(names);
    auto& level = Engine::Instance().settings().qualityLevel;
    // Runs after the swap so that Clamp sees the new size: level 5 with three names becomes 2.
    level = Clamp(level);
}

}  // namespace engine
