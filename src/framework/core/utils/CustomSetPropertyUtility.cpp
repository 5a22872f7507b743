/*
 * Writes a new colour into the caller's value only when at least one channel differs by more than
 * the float tolerance.
 */
#include "framework/core/utils/CustomSetPropertyUtility.h"

#include "platform/math/Mathf.h"

namespace game {

bool CustomSetPropertyUtility::SetColor(engine::Color& currentValue, const engine::Color& newValue) {
    using engine::Mathf;
    if (Mathf::Approximately(currentValue.r, newValue.r) && Mathf::Approximately(currentValue.g, newValue.g) &&
        Mathf::Approximately(currentValue.b, newValue.b) && Mathf::Approximately(currentValue.a, newValue.a))
        return false;
    // Differences within the tolerance are dropped, so currentValue then keeps its old channels
    // exactly.
    currentValue = newValue;
    return true;
}

}  // namespace game
