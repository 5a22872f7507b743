/*
 * Adds one step to the base show: the universal screen, when there is one, is hidden without hide
 * data.
 */
#include "meta/progress/ProgressSkinScreen.h"

#include "framework/ui/screens/ScreensManager.h"

namespace game {

void ProgressSkinScreen::Show() {
    Super::Show();
    if (Ref<ScreenBase> hud = ScreensManager::Instance()->GetUniversalScreen<ScreenBase>()) hud->Hide(nullptr);
}

}  // namespace game
