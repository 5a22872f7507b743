#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/routines/Routine.h"

namespace engine {

// A component that can be switched off and that runs routines.
class Behaviour : public Component {
    ENGINE_TYPE(Behaviour, Component)

public:
    bool enabled() const override { return enabled_; }
    void SetEnabled(bool enabled);

    // Runs the routine up to its first wait and returns its handle. A routine stops when this object is
    // deactivated or destroyed; disabling the behaviour alone does not stop it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    Behaviour() = default;
    ~Behaviour() override;
    void StopOwnedRoutines() override { StopAllRoutines(); }

private:
    friend class RoutineScheduler;
    bool enabled_ = true;
    std::vector<RoutineHandle> routines_;
};

}  // namespace engine
