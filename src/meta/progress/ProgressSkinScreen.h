#pragma once

#include "meta/progress/CommonProgressSkinScreen.h"

namespace game {

// The popup the game uses: its show also hides the HUD screen, and it stays open after Get or Skip until its
// owner hides it.
class ProgressSkinScreen : public CommonProgressSkinScreen {
    ENGINE_TYPE(ProgressSkinScreen, CommonProgressSkinScreen)

public:
    void Show() override;

protected:
    void PreFinishCallback() override {}
};

}  // namespace game
