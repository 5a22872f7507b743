#pragma once

#include <functional>

#include "framework/Prelude.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

// What the on-screen stick needs of the screens manager, which is built elsewhere and fills these. Empty: the
// stick logs and works as on an overlay canvas (no UI camera), or leaves its element where it is (no main canvas).
// Cleared by engine::Reset().
struct InputUiSeams {
    // ScreensManager's UI camera.
    std::function<engine::Camera*()> ScreensManagerUiCamera;
    // ScreensManager's main canvas rect.
    std::function<Ref<engine::RectTransform>()> ScreensManagerMainCanvasRect;

    static InputUiSeams& Instance();
    // The seams' answers, logged when a seam is empty.
    static engine::Camera* UiCamera();
    static Ref<engine::RectTransform> MainCanvasRect();
};

}  // namespace game
