/*
 * Connects a behaviour's enabled flag and routines to the engine's scene and routine scheduler.
 * The scheduler runs the routines, while routines_ holds the handles that belong to this
 * behaviour.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Scene.h"
#include "platform/routines/RoutineScheduler.h"

namespace engine {

Behaviour::~Behaviour() { StopAllRoutines(); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine::Instance().scene().SetEnabled(*this, enabled);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!sceneObject().activeInHierarchy() || !sceneObject().IsInScene()) {
        Debug::LogError("Routine couldn't be started because the object '" + sceneObject().name() +
                        "' is inactive!");
        return {};
    }
    return Engine::Instance().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    // Only handles listed in this behaviour's routines_ are passed on, so it can't stop another's
    // routine.
    if (std::find(routines_.begin(), routines_.end(), handle) == routines_.end()) return;
    Engine::Instance().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (routines_.empty()) return;
    // Iterates a copy because the scheduler, a friend of this class, may edit routines_ while
    // stopping.
    auto routines = routines_;
    for (RoutineHandle handle : routines) Engine::Instance().routines().Stop(handle);
}

void Behaviour::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    // A visitor that writes this field bypasses SetEnabled, so the scene isn't notified.
    visitor("enabled", enabled_);
}

}  // namespace engine
