/*
 * Gives the stick its UI camera and main canvas rect through functions kept in one shared object.
 * Both getters look the function up at each call, so one filled in later is picked up at once.
 */
#include "gameplay/input/InputUiSeams.h"

#include "platform/core/ResetHooks.h"
#include "platform/ui/RectTransform.h"

namespace game {

InputUiSeams& InputUiSeams::Instance() {
    static InputUiSeams seams;
    // A static initializer runs once, so the reset hook is added only on the first call. The hook
    // assigns over the same object, so references already handed out stay valid.
    static const bool registered = (engine::ResetHooks::Add([] { seams = InputUiSeams{}; }), true);
    (void)registered;
    return seams;
}

engine::Camera* InputUiSeams::UiCamera() {
    const InputUiSeams& seams = Instance();
    if (!seams.ScreensManagerUiCamera) {
        Debug::LogWarning("InputUiSeams: no ScreensManagerUiCamera; the stick converts as on an overlay canvas");
        return nullptr;
    }
    return seams.ScreensManagerUiCamera();
}

Ref<engine::RectTransform> InputUiSeams::MainCanvasRect() {
    const InputUiSeams& seams = Instance();
    if (!seams.ScreensManagerMainCanvasRect) {
        Debug::LogWarning("InputUiSeams: no ScreensManagerMainCanvasRect; the stick stays where it is");
        return nullptr;
    }
    return seams.ScreensManagerMainCanvasRect();
}

}  // namespace game
