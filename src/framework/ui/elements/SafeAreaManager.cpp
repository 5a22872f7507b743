/*
 * Turns the device's safe area into a range of anchors and clamps a rect's anchors into it. The
 * safe area is read again at each call, while the screen size stays as the constructor found it.
 */
#include "framework/ui/elements/SafeAreaManager.h"

#include <algorithm>

#include "platform/render/Screen.h"

namespace game {

SafeAreaManager::SafeAreaManager()
    : screenWidth(static_cast<float>(engine::Screen::width())),
      screenHeight(static_cast<float>(engine::Screen::height())) {}

engine::Rect SafeAreaManager::SafeArea() const {
    return engine::Screen::safeArea();
}

void SafeAreaManager::HandleArea(engine::RectTransform& rect, SafeAreaType type) {
    safeArea = SafeArea();
    const float width = screenWidth, height = screenHeight;
    // On a screen 1000 wide with a safe area at x 40 and width 900, the insets are 40 and 60; x
    // becomes 60, w 880, and the anchors range from 0.06 to 0.94.
    float x = std::max(safeArea.x, width - safeArea.width - safeArea.x);
    float y = std::max(safeArea.y, height - safeArea.height - safeArea.y);
    float w = width - 2 * x;
    float h = height - 2 * y;
    if (type == SafeAreaType::Vertical) {
        x = 0;
        w = width;
    } else if (type == SafeAreaType::Horizontal) {
        y = 0;
        h = height;
    }
    const engine::Vector2 min(x / width, y / height);
    const engine::Vector2 max((x + w) / width, (y + h) / height);
    const auto clampInto = [&](const engine::Vector2& anchor) {
        // std::clamp needs its low bound not above its high one; insets of more than half the
        // screen would turn them round.
        return engine::Vector2(std::clamp(anchor.x, min.x, std::max(min.x, max.x)),
                               std::clamp(anchor.y, min.y, std::max(min.y, max.y)));
    };
    rect.SetAnchorMin(clampInto(rect.anchorMin()));
    rect.SetAnchorMax(clampInto(rect.anchorMax()));
}

}  // namespace game
