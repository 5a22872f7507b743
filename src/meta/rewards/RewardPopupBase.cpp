/*
 * Shows one reward and grants it when the main button is pressed. Initialize takes the reward and
 * header from the show info, and Show then fills the image and texts from them, so Initialize has
 * to come first. The button subscription made in Show is dropped by the click, by Hide and by a
 * repeated Show; a token of 0 means there is none.
 */
#include "meta/rewards/RewardPopupBase.h"

#include "framework/core/utils/CompositeFormat.h"
#include "meta/rewards/RewardPopupShowInfo.h"

namespace game {

void RewardPopupBase::Initialize(const ScreenBaseShowInfoPtr& data) {
    Super::Initialize(data);
    const auto* info = dynamic_cast<const RewardPopupShowInfo*>(data.get());
    if (!info) return;
    // Taken over even when null, unlike the header text, so an info without a reward leads to the
    // error in Show.
    mainReward = info->mainReward;
    if (!info->headerText.empty() && headerText) headerText->SetText(info->headerText);
}

void RewardPopupBase::Show() {
    Super::Show();
    // A second Show without a Hide would otherwise leave two listeners, and one press would
    // collect twice.
    StopListeningMain();
    Ref<RewardPopupBase> self(this);
    if (mainClaimButton) mainClickToken = mainClaimButton->onClick().Add([self] {
        if (self) self->OnMainButtonClicked();
    });
    // The main button is armed by now, so a popup without a reward can still be closed with it.
    if (!mainReward) {
        Debug::LogError(ScreenName() + " on '" + sceneObject().name() + "': shown with no mainReward");
        return;
    }
    if (mainRewardImage) mainRewardImage->SetSprite(mainReward->Sprite().Get());
    // With the default template "{0}", a reward whose ToString gives "Gold" is shown as "Gold".
    const std::string text =
        shouldFormatMainRewardText
            ? CompositeFormat::FormatOrKeep(mainRewardText, {mainReward->ToString()}, ScreenName() + ".mainRewardText")
            : mainRewardText;
    for (const Ref<engine::Text>& rewardText : mainRewardTexts) {
        if (rewardText) rewardText->SetText(text);
    }
}

void RewardPopupBase::Hide(const ScreenBaseHideInfoPtr& data) {
    Super::Hide(data);
    StopListeningMain();
}

void RewardPopupBase::OnMainButtonClicked() {
    // A second press during the closing animation must not collect again.
    StopListeningMain();
    if (mainReward) mainReward->Collect();
    ClosePopup();
}

void RewardPopupBase::StopListeningMain() {
    if (mainClaimButton && mainClickToken) mainClaimButton->onClick().Remove(mainClickToken);
    mainClickToken = 0;
}

void RewardPopupBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("mainClaimButton", mainClaimButton);
    v("mainRewardImage", mainRewardImage);
    v("mainRewardTexts", mainRewardTexts);
    v("headerText", headerText);
    v("mainRewardText", mainRewardText);
    v("shouldFormatMainRewardText", shouldFormatMainRewardText);
    v("mainReward", mainReward);
}

}  // namespace game
