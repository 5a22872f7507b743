#pragma once

#include "platform/core/Fields.h"

namespace game {

// A requested time scale and how long, in real seconds, the switch to it takes.
struct TimeChangeInfo {
    float TimeScale = 1;
    float SwitchDuration = 0;

    void VisitFields(engine::FieldVisitor& v) {
        v("TimeScale", TimeScale);
        v("SwitchDuration", SwitchDuration);
    }

    static const TimeChangeInfo Default;
    static const TimeChangeInfo DefaultForce;
    static const TimeChangeInfo DefaultSlowMo;
    static const TimeChangeInfo DefaultSlowMoForce;
};

inline const TimeChangeInfo TimeChangeInfo::Default{1.0f, 0.5f};
inline const TimeChangeInfo TimeChangeInfo::DefaultForce{1.0f, 0.0f};
inline const TimeChangeInfo TimeChangeInfo::DefaultSlowMo{0.05f, 0.5f};
inline const TimeChangeInfo TimeChangeInfo::DefaultSlowMoForce{0.05f, 0.0f};

}  // namespace game
