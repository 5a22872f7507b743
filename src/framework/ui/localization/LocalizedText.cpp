/*
 * Looks its key up in the shared manager and writes the result to the text, formatted when values
 * were given. The subscription to the manager's update event lasts from enable to disable.
 */
#include "framework/ui/localization/LocalizedText.h"

#include "framework/ui/RequiredField.h"

#include "framework/core/utils/CompositeFormat.h"

namespace game {

void LocalizedText::AddValues(std::vector<std::string> values) {
    // Kept, so a later table load formats the new text with the same values.
    _values = std::move(values);
    UpdateLocalization();
}

void LocalizedText::UpdateLocalization() {
    if (!RequiredField(*this, text, "text")) return;
    const std::string where = "LocalizedText on '" + sceneObject().name() + "'";
    Ref<LocalizationManager> manager = LocalizationManager::I();
    if (!manager) {
        Debug::LogError(where + ": no LocalizationManager yet; the key \"" + localizationKey + "\" is shown");
        text->SetText(localizationKey);
        return;
    }
    std::string localized = manager->GetString(localizationKey, caseType);
    // Without values the text skips formatting, and any braces show as written; an empty list
    // still goes through it.
    if (_values) localized = CompositeFormat::FormatOrKeep(localized, *_values, where);
    text->SetText(std::move(localized));
}

void LocalizedText::OnEnable() {
    // Drops an earlier subscription first, so one update never calls this text twice.
    Unsubscribe();
    _subscribedTo = LocalizationManager::I();
    if (_subscribedTo) _subscribedTo->LocalizationUpdated.Add(this, &LocalizedText::UpdateLocalization);
}

void LocalizedText::Unsubscribe() {
    if (_subscribedTo) _subscribedTo->LocalizationUpdated.Remove(this, &LocalizedText::UpdateLocalization);
    // Clearing the reference makes a second call harmless, as when OnDestroy follows OnDisable.
    _subscribedTo = nullptr;
}

void LocalizedText::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("text", text);
    visitor("localizationKey", localizationKey);
    visitor("caseType", caseType);
}

}  // namespace game
