/*
 * Fills the input field from StatisticsManager on show and writes each edit straight back until
 * the screen hides. The default name is translated to an empty field on the way in and back again
 * on the way out.
 */
#include "framework/ui/elements/PlayerNameSaver.h"

#include "framework/ui/RequiredField.h"

#include "framework/core/startup/TextsSettings.h"
#include "framework/core/statistics/StatisticsManager.h"

namespace game {

void PlayerNameSaver::Show() {
    if (!RequiredField(*this, _inputField, "_inputField")) return;
    _inputField->onValueChanged().Add(this, &PlayerNameSaver::OnValueChanged);
    const std::string name = StatisticsManager::Instance().PlayerName();
    // The handler is already attached here; should SetText raise the change event, an empty text
    // maps back to the default name and the stored name stays the same.
    _inputField->SetText(name == DefaultName() ? std::string() : name);
}

void PlayerNameSaver::Hide() {
    if (_inputField) _inputField->onValueChanged().Remove(this, &PlayerNameSaver::OnValueChanged);
}

void PlayerNameSaver::OnValueChanged(const std::string& text) {
    StatisticsManager::Instance().SetPlayerName(text.empty() ? DefaultName() : text);
}

std::string PlayerNameSaver::DefaultName() const {
    return TextsSettings::Current(&TextsSettings::PlayerDefaultName,
                                  "PlayerNameSaver on '" + sceneObject().name() + "'");
}

void PlayerNameSaver::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_inputField", _inputField);
}

}  // namespace game
