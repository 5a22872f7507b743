/*
 * Runs the popup that offers a full-bar skin, from its buttons to the owner's callback. Initialize
 * takes the reward from the show info and dresses the preview models, and Show arms the buttons. A
 * successful video collects and uses the skin, Skip passes it up, and both reset its progress and
 * go through Finish, which calls the owner back after a real-time delay. _isArmed drops on the
 * first of these answers or on Hide, so a later click or video answer is ignored.
 */
#include "meta/progress/CommonProgressSkinScreen.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "services/ads/AdvertisementManager.h"

namespace game {

void CommonProgressSkinScreen::Initialize(const ScreenBaseShowInfoPtr& data) {
    Super::Initialize(data);
    if (auto info = std::dynamic_pointer_cast<CommonProgressSkinScreenInfo>(data)) {
        _showInfo = info;
        _reward = info->Reward();
    }
    // Without a reward the models are still initialised and cleared, then given a null look.
    const SkinInfo* look = _reward ? _reward->SkinInfo() : nullptr;
    for (const Ref<CharacterSkinControllerBase>& controller : _characterSkinControllers) {
        if (!controller) continue;
        controller->Initialize();
        controller->ClearSkin();
        controller->SetSkin(look, true);
    }
}

void CommonProgressSkinScreen::Show() {
    Super::Show();
    // Removing first keeps each handler attached once when Show runs again without a Hide between.
    RemoveButtonListeners();
    _isArmed = true;
    if (_getButton) _getButton->onClick().Add(this, &CommonProgressSkinScreen::GetButtonClicked);
    if (_skipButton) _skipButton->onClick().Add(this, &CommonProgressSkinScreen::SkipButtonClicked);
}

void CommonProgressSkinScreen::Hide(const ScreenBaseHideInfoPtr& data) {
    for (const Ref<CharacterSkinControllerBase>& controller : _characterSkinControllers)
        if (controller) controller->Dispose();
    RemoveButtonListeners();
    _isArmed = false;
    _reward = nullptr;
    Super::Hide(data);
}

void CommonProgressSkinScreen::PreFinishCallback() { ClosePopup(); }

void CommonProgressSkinScreen::GetButtonClicked() {
    if (!_isArmed) return;
    Ref<CommonProgressSkinScreen> self(this);
    AdvertisementManager::Instance()->ShowVideo(
        [self](bool success) {
            if (self) self->OnVideoAnswered(success);
        },
        _addSkinAdPlacement);
}

void CommonProgressSkinScreen::OnVideoAnswered(bool success) {
    // A Skip while the video played has already finished the popup.
    if (!success || !_isArmed) return;
    // Disarmed before the delay starts, so a Skip clicked during _hideDelay cannot finish the
    // popup a second time.
    _isArmed = false;
    if (_reward) {
        _reward->Collect();
        _reward->Use(true);
        _reward->ResetProgressSkin();
    }
    CollectReward();
    Ref<CommonProgressSkinScreen> self(this);
    DelayManager::Instance()->ExecuteInTimeUnscaled(_hideDelay, [self] {
        if (self) self->Finish(false);
    });
}

void CommonProgressSkinScreen::SkipButtonClicked() {
    if (!_isArmed) return;
    _isArmed = false;
    // The block lasts from the click until the delayed step in Finish, which lifts it only when
    // blockedUi is true; the video route never blocks and so passes false.
    ScreensManager::Instance()->BlockUi();
    if (_reward) _reward->ResetProgressSkin();
    Finish(true);
}

void CommonProgressSkinScreen::Finish(bool blockedUi) {
    // This virtual hook runs before _invokeDelay begins, so with the base version the popup is
    // told to close first and the owner is called back later.
    PreFinishCallback();
    // The owner's callback pays the level's reward: it runs even when the popup is gone by then.
    std::shared_ptr<CommonProgressSkinScreenInfo> info = _showInfo;
    Ref<CommonProgressSkinScreen> self(this);
    DelayManager::Instance()->ExecuteInTimeUnscaled(_invokeDelay, [self, info, blockedUi] {
        if (blockedUi) ScreensManager::Instance()->UnBlockUi();
        if (info && info->Callback) info->Callback();
        if (self) self->FinishCallback();
    });
}

void CommonProgressSkinScreen::RemoveButtonListeners() {
    if (_getButton) _getButton->onClick().Remove(this, &CommonProgressSkinScreen::GetButtonClicked);
    if (_skipButton) _skipButton->onClick().Remove(this, &CommonProgressSkinScreen::SkipButtonClicked);
}

void CommonProgressSkinScreen::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_characterSkinControllers", _characterSkinControllers);
    v("_getButton", _getButton);
    v("_skipButton", _skipButton);
    v("_addSkinAdPlacement", _addSkinAdPlacement);
    v("_invokeDelay", _invokeDelay);
    v("_hideDelay", _hideDelay);
}

}  // namespace game
