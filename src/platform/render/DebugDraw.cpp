/*
 * Holds debug lines in one static list that drawing appends to and lines() copies out. Both drop
 * expired lines first, judging age by Time's scaled clock and frame count.
 */
#include "platform/render/DebugDraw.h"

#include <cmath>

#include "platform/core/ResetHooks.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

std::vector<DebugLine>& Lines() {
    static std::vector<DebugLine> lines;
    static const bool registered = (ResetHooks::Add([] { lines.clear(); }), true);
    (void)registered;
    return lines;
}

bool Alive(const DebugLine& line, double now, int64_t frame) {
    // The frame test comes first so that lines with a zero or negative duration still show in
    // their own frame. A line drawn at 10 s for 2 s lives on in later frames until 12 s.
    if (line.drawnFrame == frame) return true;
    // Reached within 1e-6 s counts as reached, as for timed waits.
    return line.duration > 0 && now + 1e-6 < line.drawnAt + line.duration;
}

void Prune() {
    const double now = Time::timeAsDouble();
    const int64_t frame = Time::frameCount();
    std::erase_if(Lines(), [&](const DebugLine& line) { return !Alive(line, now, frame); });
}

}  // namespace

void DebugDraw::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration, bool depthTest) {
    // Pruning here keeps the list bounded when nobody reads it.
    Prune();
    if (std::isnan(duration)) duration = 0;
    Lines().push_back({start, end, color, duration, depthTest, Time::timeAsDouble(), Time::frameCount()});
}

void DebugDraw::DrawRay(const Vector3& start, const Vector3& direction, const Color& color, float duration,
                        bool depthTest) {
    DrawLine(start, start + direction, color, duration, depthTest);
}

std::vector<DebugLine> DebugDraw::lines() {
    Prune();
    // Returns a copy, so later drawing or clearing does not disturb the caller's list.
    return Lines();
}

void DebugDraw::Clear() {
    Lines().clear();
}

}  // namespace engine
