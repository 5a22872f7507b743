/*
 * Rebuilds a level label at each show from the statistics, through a format string whose {0} takes
 * the number.
 */
#include "gameplay/screens/LevelCompleteUiElement.h"

#include <limits>
#include <string>

#include "framework/core/statistics/StatisticsManager.h"
#include "framework/core/utils/CompositeFormat.h"
#include "framework/ui/RequiredField.h"

namespace game {

void LevelCompleteUiElement::Show() {
    if (!RequiredField(*this, _currentLevelText, "_currentLevelText")) return;
    const int completed = StatisticsManager::Instance().CompletedLevelsCount();
    // With 4 levels completed the label gets 5. At the largest int the count is used as it is,
    // because adding one would overflow a signed int.
    const int number = completed < std::numeric_limits<int>::max() ? completed + 1 : completed;
    _currentLevelText->SetText(CompositeFormat::FormatOrKeep(
        _levelText, {std::to_string(number)}, "LevelCompleteUiElement '" + sceneObject().name() + "' _levelText"));
}

void LevelCompleteUiElement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_currentLevelText", _currentLevelText);
    v("_levelText", _levelText);
}

}  // namespace game
