#pragma once

#include <vector>

#include "framework/ui/screens/ScreenBase.h"
#include "platform/ui/Button.h"

namespace game {

// A screen shown above the current one. Its close buttons close it while it is shown.
class PopupBase : public ScreenBase {
    ENGINE_TYPE(PopupBase, ScreenBase)

public:
    std::vector<Ref<engine::Button>> closeButtons;

    void Show() override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;
    // A hide with animation through the screens manager, which also ends a UI block.
    void ClosePopup();

    void VisitFields(FieldVisitor& v) override;

protected:
    virtual void CloseButtonClicked();

private:
    void RemoveCloseListeners();
};

// The UI blocker: an empty full-screen popup that takes every press.
class UiBlocker : public PopupBase {
    ENGINE_TYPE(UiBlocker, PopupBase)
};

// The popup shown over the start-up until the first level is made.
class LoadingScreen : public PopupBase {
    ENGINE_TYPE(LoadingScreen, PopupBase)
};

}  // namespace game
