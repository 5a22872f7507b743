/*
 * Passes its own rect and inset choice to the shared SafeAreaManager on awaking.
 */
#include "framework/ui/elements/SafeAreaController.h"

#include "framework/ui/elements/SafeAreaManager.h"

namespace game {

void SafeAreaController::Awake() {
    SafeAreaManager::Instance().HandleArea(engine::RectTransform::On(*this), safeAreaType);
}

}  // namespace game
