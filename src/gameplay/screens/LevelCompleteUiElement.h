#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "platform/ui/Text.h"

namespace game {

// The level number on a screen: the number of completed levels plus one, so on the win screen (shown before the
// win is counted) the level just won.
class LevelCompleteUiElement : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(LevelCompleteUiElement, Behaviour)

public:
    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override {}

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Text> _currentLevelText;
    std::string _levelText = "Level {0}";
};

}  // namespace game
