#pragma once

#include "platform/core/Fields.h"

namespace game {

// Physics step and solver settings. A field below 0 means: keep the engine's current value.
struct PhysicsSetupInfo {
    float FixedTimeStep = -1;
    int DefaultSolverIterations = -1;
    int DefaultSolverVelocityIterations = -1;

    static const PhysicsSetupInfo Optimized;
    static const PhysicsSetupInfo Default;

    void VisitFields(engine::FieldVisitor& v) {
        v("FixedTimeStep", FixedTimeStep);
        v("DefaultSolverIterations", DefaultSolverIterations);
        v("DefaultSolverVelocityIterations", DefaultSolverVelocityIterations);
    }

    friend bool operator==(const PhysicsSetupInfo&, const PhysicsSetupInfo&) = default;
};

inline const PhysicsSetupInfo PhysicsSetupInfo::Optimized{0.05f, 2, 1};
inline const PhysicsSetupInfo PhysicsSetupInfo::Default{0.02f, 6, 1};

}  // namespace game
