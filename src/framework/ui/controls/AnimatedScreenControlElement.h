#pragma once

#include "framework/ui/controls/ScreenControlElementBase.h"
#include "platform/animation/Animator.h"
#include "platform/routines/Routine.h"

namespace game {

// Appears through its animator's "Show" trigger after a real-time delay, and leaves through "Hide" before it is
// hidden. The delays run in real time, so they go on at time scale 0.
class AnimatedScreenControlElement : public ScreenControlElementBase {
    ENGINE_TYPE(AnimatedScreenControlElement, ScreenControlElementBase)

public:
    float _showDelay = 0;
    // Added when every wait element had appeared before this one was shown.
    float _additionalShowDelay = 0;
    Ref<engine::Animator> _animator;
    float _hideStartDelay = 0;
    float _hideDuration = 0;

    void Show() override;
    void Hide() override;
    void CompleteHide() override;

    void VisitFields(FieldVisitor& v) override;

protected:
    virtual void FinishShow();

private:
    void StopRoutines();

    engine::RoutineHandle _hideRoutine;
    engine::RoutineHandle _showRoutine;
};

}  // namespace game
