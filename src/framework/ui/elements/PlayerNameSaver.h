#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "platform/ui/InputField.h"

namespace game {

// Binds the player-name field to the saved name while its screen is shown. An empty field stores the default name,
// and the default name shows as an empty field.
class PlayerNameSaver : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(PlayerNameSaver, Behaviour)

public:
    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    void OnValueChanged(const std::string& text);
    std::string DefaultName() const;

    Ref<engine::InputField> _inputField;
};

}  // namespace game
