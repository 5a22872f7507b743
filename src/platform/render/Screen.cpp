/*
 * Stores the screen size and safe area in one static state that a reset hook restores.
 * SetResolution replaces all three values together, so a custom safe area must be set after the
 * resolution. SetSafeArea clips against the current size and never changes it.
 */
#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/ResetHooks.h"

namespace engine {

namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    Rect safeArea{0, 0, static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
};

ScreenState& State() {
    static ScreenState state;
    static const bool registered = (ResetHooks::Add([] { state = ScreenState{}; }), true);
    (void)registered;
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("Screen resolution " + std::to_string(width) + "x" + std::to_string(height) +
                        " is invalid; kept " + std::to_string(State().width) + "x" + std::to_string(State().height));
        return;
    }
    ScreenState& s = State();
    s.width = width;
    s.height = height;
    s.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

Rect Screen::safeArea() {
    return State().safeArea;
}

void Screen::SetSafeArea(const Rect& area) {
    // std::clamp passes NaN through, so a non-finite area has to be stopped before the clipping.
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) || !std::isfinite(area.height)) {
        Debug::LogError("Screen safe area must be finite; kept the previous one");
        return;
    }
    ScreenState& s = State();
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // Sorting the edges first handles a rectangle with a negative size. On a 1080 wide screen,
    // edges 1200 and -50 become 0 and 1080; an area wholly to the right collapses to zero width at
    // 1080.
    const float xMin = std::clamp(std::min(area.xMin(), area.xMax()), 0.0f, w);
    const float xMax = std::clamp(std::max(area.xMin(), area.xMax()), 0.0f, w);
    const float yMin = std::clamp(std::min(area.yMin(), area.yMax()), 0.0f, h);
    const float yMax = std::clamp(std::max(area.yMin(), area.yMax()), 0.0f, h);
    s.safeArea = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace engine
