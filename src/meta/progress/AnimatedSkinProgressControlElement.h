#pragma once

#include "framework/ui/controls/AnimatedScreenControlElement.h"
#include "meta/progress/ProgressSkinUiController.h"

namespace game {

// The win screen's element that drives the progress bar: it adds the win's progress when it appears and, when the
// bar fills up, holds the next element back until the progress popup has finished.
class AnimatedSkinProgressControlElement : public AnimatedScreenControlElement {
    ENGINE_TYPE(AnimatedSkinProgressControlElement, AnimatedScreenControlElement)

public:
    bool CanShown() const override { return Super::CanShown() && !_isWaitSkin; }
    void Hide() override;
    void CompleteHide() override;

    void VisitFields(FieldVisitor& v) override;

    Ref<ProgressSkinUiController> _skinUiController;
    float _delayToShowScreen = 0;  // real seconds

protected:
    void FinishShow() override;

private:
    void SkinUiControllerOnCompleteFilling();
    void StopWaiting();

    bool _isWaitSkin = false;
    engine::RoutineHandle _showScreenRoutine;
};

}  // namespace game
