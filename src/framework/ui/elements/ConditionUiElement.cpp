/*
 * Compares player statistics with target values and joins the results by AND or, with useOr, by
 * OR.
 */
#include "framework/ui/elements/ConditionUiElement.h"

#include "framework/core/statistics/StatisticsManager.h"
#include "framework/ui/elements/ConditionUiTypes.h"

namespace game {

namespace {
int ValueOf(const std::string& type) {
    if (type == ConditionUiTypes::BattlesCount) return StatisticsManager::Instance().BattlesCount();
    if (type == ConditionUiTypes::WinsCount) return StatisticsManager::Instance().FullCompletedLevelsCount();
    return -1;
}
}  // namespace

bool ConditionUiElement::IsCondition() const {
    for (const ConditionInfo& condition : currentConditions) {
        if (condition.Type == ConditionUiTypes::None) continue;
        const bool holds = ValueOf(condition.Type) >= condition.TargetValue;
        // With battles 5 against target 3 and wins 1 against target 2, useOr returns true at the
        // first; otherwise the second returns false.
        if (useOr && holds) return true;
        if (!useOr && !holds) return false;
    }
    // Reached when no condition decided earlier: an empty or all-None list gives true for AND and
    // false for OR.
    return !useOr;
}

void ConditionUiElement::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("currentConditions", currentConditions);
    visitor("useOr", useOr);
}

}  // namespace game
