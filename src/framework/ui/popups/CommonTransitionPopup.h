#pragma once

#include <memory>
#include <string>

#include "framework/core/events/IEventHandler.h"
#include "framework/ui/popups/CommonTransitionPopupShowInfo.h"
#include "framework/ui/screens/PopupBase.h"

namespace game {

// A covering transition: the UI is blocked from its show to the end of its hide, and the caller's swap runs each
// time the show animation reports "CommonTransitionAnimationShowed" while it is shown.
class CommonTransitionPopup : public PopupBase, public IEventHandler {
    ENGINE_TYPE(CommonTransitionPopup, PopupBase)

public:
    void Initialize(const ScreenBaseShowInfoPtr& data) override;
    void Show() override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;

    void OnEvent(std::string_view eventKey, const Params& pars) override;
    virtual void InvokeShow();

    void VisitFields(FieldVisitor& v) override;

    std::string _showSound;
    std::string _hideSound;

private:
    void UnBlockUiOnHideEnd();

    std::shared_ptr<CommonTransitionPopupShowInfo> _currentShowInfo;
};

}  // namespace game
