#include "framework/core/utils/DebugUtils.h"

#include "platform/render/DebugDraw.h"

namespace game {

using engine::DebugDraw;
using engine::Vector3;

void DebugUtils::DrawPoint(const Vector3& position, const engine::Color& color, float duration, float scale) {
    const Vector3 rising = Vector3(1, 1, 0) * scale;
    const Vector3 falling = Vector3(-1, 1, 0) * scale;
    DebugDraw::DrawLine(position - rising, position + rising, color, duration);
    DebugDraw::DrawLine(position - falling, position + falling, color, duration);
}

void DebugUtils::DrawGizmos(const engine::Bounds& bounds, const engine::Color& color) {
    const Vector3 lo = bounds.min();
    const Vector3 hi = bounds.max();
    // Corner i takes hi on the axes whose bit is set in i (x 1, y 2, z 4).
    const auto corner = [&](int i) {
        return Vector3((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    };
    // Every edge joins two corners that differ on one axis.
    for (int i = 0; i < 8; ++i)
        for (int axis = 1; axis < 8; axis <<= 1)
            if (!(i & axis)) DebugDraw::DrawLine(corner(i), corner(i | axis), color, 0);
}

}  // namespace game
