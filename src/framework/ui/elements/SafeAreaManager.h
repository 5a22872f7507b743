#pragma once

#include "framework/core/singletons/Singleton.h"
#include "framework/ui/elements/SafeAreaType.h"
#include "platform/math/Rect.h"
#include "platform/ui/RectTransform.h"

namespace game {

// Fits UI rects into the device's safe area, made symmetric (the larger inset of each axis on both sides, so
// centred layouts stay centred). The screen size is the one seen when the manager was first used.
class SafeAreaManager : public Singleton<SafeAreaManager> {
public:
    SafeAreaManager();

    engine::Rect SafeArea() const;
    // Clamps the rect's anchors, per axis, into the safe part of the screen.
    void HandleArea(engine::RectTransform& rect, SafeAreaType type);

private:
    float screenWidth;
    float screenHeight;
    engine::Rect safeArea;
};

}  // namespace game
