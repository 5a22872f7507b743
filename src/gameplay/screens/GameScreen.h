#pragma once

#include "framework/core/utils/EntitiesSwitcher.h"
#include "framework/ui/screens/ScreenBase.h"
#include "gameplay/screens/LevelProgressUiComponent.h"

namespace game {

// The current screen while a level runs: the drag surface, the level's progress, hints and kill tint, and the
// weapon-shop entry (offered except in sword levels).
class GameScreen : public ScreenBase {
    ENGINE_TYPE(GameScreen, ScreenBase)

public:
    void Show() override;

    // The rampage mode of the minigun and boss zones: on hides the progress and the HUD, off shows both again.
    void SetActiveMinigun(bool isActive);

    Ref<game::LevelProgressUiComponent> LevelProgressUiComponent() const { return _levelProgressUiComponent; }

    void VisitFields(FieldVisitor& v) override;

    Ref<game::LevelProgressUiComponent> _levelProgressUiComponent;
    EntitiesSwitcher _weaponsShopSwitcher;
};

}  // namespace game
