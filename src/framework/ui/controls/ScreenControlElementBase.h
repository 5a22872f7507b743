#pragma once

#include <utility>
#include <vector>

#include "framework/Prelude.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

// A button or panel of a screen that appears once every element it waits for has appeared, then tells its own
// waiters, so chains of any length form from data.
class ScreenControlElementBase : public Behaviour {
    ENGINE_TYPE(ScreenControlElementBase, Behaviour)

public:
    // One-shot: raised when the element has appeared.
    Event<ScreenControlElementBase&> OnShown;

    Ref<engine::CanvasGroup> _canvasGroup;
    std::vector<Ref<ScreenControlElementBase>> _waitElements;

    bool IsShowed() const { return isShowed; }
    // The element's own object is active.
    bool CanShow() const { return sceneObject().activeSelf(); }
    // Whether the element may tell its appearance now.
    virtual bool CanShown() const { return true; }

    virtual void TryShow();
    virtual void Show();
    virtual void Hide();
    // Ends a hide still under way at once (its delayed steps dropped), as the base Hide.
    virtual void CompleteHide() { ScreenControlElementBase::Hide(); }

    void ForceSwitchAvailability(bool isActive);
    void TryInvokeShowEvent();

    void VisitFields(FieldVisitor& v) override;
    void AfterFieldsWritten() override;

protected:
    virtual void TryFinishStartShow();
    // Fills what content left unset.
    virtual void OnValidate();

    int _waitTargetCount = 0;
    // It has wait elements, and all of them had appeared before it was shown: the delayed kinds wait longer.
    bool _isSkipWaitElements = false;

private:
    void OnWaitElementShown(ScreenControlElementBase& element);
    void UnsubscribeFromWaitElements();

    bool isShowed = false;
    std::vector<std::pair<Ref<ScreenControlElementBase>, Event<ScreenControlElementBase&>::Token>> waitSubscriptions;
};

}  // namespace game
