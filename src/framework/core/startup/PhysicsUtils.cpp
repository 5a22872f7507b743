/*
 * Resolves the unset physics values against the engine's current ones, then writes all three back.
 */
#include "framework/core/startup/PhysicsUtils.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace game {

// The argument is changed: passing {-1, 4, -1} keeps the 4, and afterwards info holds the three
// resolved values.
void PhysicsUtils::Apply(PhysicsSetupInfo& info) {
    engine::EngineSettings& settings = engine::Engine::Instance().settings();
    if (info.FixedTimeStep < 0) info.FixedTimeStep = engine::Time::fixedDeltaTime();
    if (info.DefaultSolverIterations < 0) info.DefaultSolverIterations = settings.solverIterations;
    if (info.DefaultSolverVelocityIterations < 0)
        info.DefaultSolverVelocityIterations = settings.solverVelocityIterations;

    engine::Time::SetFixedDeltaTime(info.FixedTimeStep);
    settings.solverIterations = info.DefaultSolverIterations;
    settings.solverVelocityIterations = info.DefaultSolverVelocityIterations;
}

}  // namespace game
