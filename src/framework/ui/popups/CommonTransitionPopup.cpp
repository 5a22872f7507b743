#include "framework/ui/popups/CommonTransitionPopup.h"

#include "framework/core/events/AnimationEventKeys.h"
#include "framework/core/events/EventsManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/screens/ScreensManager.h"

namespace game {

void CommonTransitionPopup::Initialize(const ScreenBaseShowInfoPtr& data) {
    Super::Initialize(data);
    _currentShowInfo = std::dynamic_pointer_cast<CommonTransitionPopupShowInfo>(data);
}

void CommonTransitionPopup::Show() {
    Super::Show();
    ScreensManager::Instance()->BlockUi();
    SoundManager::Instance()->PlaySfx(_showSound);
    // Subscribing twice would run the swap twice for one event.
    EventsManager::Instance().Unsubscribe(AnimationEventKeys::CommonTransitionAnimationShowed, this);
    EventsManager::Instance().Subscribe(AnimationEventKeys::CommonTransitionAnimationShowed, this);
}

void CommonTransitionPopup::Hide(const ScreenBaseHideInfoPtr& data) {
    // Subscribed before the base hide, which ends a hide without animation at once; only a shown popup has a hide
    // to end, and a hide already under way keeps the one unblock it holds.
    if (IsActive() && !IsHiding()) {
        OnHide.Remove(this, &CommonTransitionPopup::UnBlockUiOnHideEnd);
        OnHide.Add(this, &CommonTransitionPopup::UnBlockUiOnHideEnd);
    }
    Super::Hide(data);
    if (data && !data->IsCreationHide) SoundManager::Instance()->PlaySfx(_hideSound);
    EventsManager::Instance().Unsubscribe(AnimationEventKeys::CommonTransitionAnimationShowed, this);
}

void CommonTransitionPopup::OnEvent(std::string_view eventKey, const Params&) {
    if (eventKey == AnimationEventKeys::CommonTransitionAnimationShowed) InvokeShow();
}

void CommonTransitionPopup::InvokeShow() {
    if (_currentShowInfo && _currentShowInfo->ShowCallback) _currentShowInfo->ShowCallback();
}

void CommonTransitionPopup::UnBlockUiOnHideEnd() {
    ScreensManager::Instance()->UnBlockUi();
}

void CommonTransitionPopup::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_showSound", _showSound);
    v("_hideSound", _hideSound);
}

}  // namespace game
