#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "platform/ui/Text.h"

namespace game {

// Writes the number of the level the player is on ("Level 5" after four completed) at each show of its screen.
class UiLevelNumber : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(UiLevelNumber, Behaviour)

public:
    // The number before the offset.
    virtual int Index() const;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override {}

    void VisitFields(FieldVisitor& visitor) override;

private:
    Ref<engine::Text> _levelText;
    int _offset = 1;
    bool _shouldUseCustomFormat = false;
    std::string _customFormat;
};

}  // namespace game
