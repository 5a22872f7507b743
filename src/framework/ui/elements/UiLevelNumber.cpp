/*
 * Adds the offset to the index and puts the sum into a format, either the component's own or the
 * shared one from TextsSettings. The text is written at show only, so a level completed while the
 * screen is up appears at the next show.
 */
#include "framework/ui/elements/UiLevelNumber.h"

#include "framework/ui/RequiredField.h"

#include "framework/core/startup/TextsSettings.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "framework/core/utils/CompositeFormat.h"

namespace game {

// Virtual, so a subclass can count something else and keep the offset and formatting of Show.
int UiLevelNumber::Index() const {
    return StatisticsManager::Instance().CompletedLevelsCount();
}

void UiLevelNumber::Show() {
    if (!RequiredField(*this, _levelText, "_levelText")) return;
    const std::string where = "UiLevelNumber on '" + sceneObject().name() + "'";
    const std::string format =
        _shouldUseCustomFormat ? _customFormat : TextsSettings::Current(&TextsSettings::LevelFormat, where);
    // Widened before the addition, so a large index plus the offset cannot overflow int.
    const long long number = static_cast<long long>(Index()) + _offset;
    _levelText->SetText(CompositeFormat::FormatOrKeep(format, {std::to_string(number)}, where));
}

void UiLevelNumber::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_levelText", _levelText);
    visitor("_offset", _offset);
    visitor("_shouldUseCustomFormat", _shouldUseCustomFormat);
    visitor("_customFormat", _customFormat);
}

}  // namespace game
