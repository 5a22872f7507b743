#pragma once

#include "framework/core/components/ClampType.h"
#include "platform/core/Fields.h"

namespace game {

// One limit of a RigidbodyClamper: the largest magnitude the speed of that type may have.
struct ClampInfo {
    ClampType Type = ClampType::None;
    float MaxValue = 0.0f;

    void VisitFields(engine::FieldVisitor& v) {
        v("Type", Type);
        v("MaxValue", MaxValue);
    }
};

}  // namespace game
