#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    float duration = 0;
    bool depthTest = true;
    double drawnAt = 0;  // scaled time
    int64_t drawnFrame = 0;
};

// Debug lines in the world. Nothing is drawn headless; the lines are kept so tests and the runner can see them.
// A line lives for `duration` seconds of scaled time from the frame it was drawn in; a duration of 0 (or less)
// shows it in that frame only.
class DebugDraw {
public:
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white(),
                         float duration = 0, bool depthTest = true);
    static void DrawRay(const Vector3& start, const Vector3& direction, const Color& color = Color::white(),
                        float duration = 0, bool depthTest = true);
    // The lines alive now, oldest first.
    static std::vector<DebugLine> lines();
    static void Clear();
};

}  // namespace engine
