/*
 * Gives the reward popup a second button that only closes it, subscribed in Show and dropped in
 * Hide.
 */
#include "meta/rewards/RewardPopupTwoButtons.h"

namespace game {

void RewardPopupTwoButtons::Show() {
    Super::Show();
    // Drops the listener of an earlier Show, so that repeated showings do not stack them.
    StopListeningAdditional();
    Ref<RewardPopupTwoButtons> self(this);
    if (additionalButton) additionalClickToken = additionalButton->onClick().Add([self] {
        if (self) self->ClosePopup();
    });
}

void RewardPopupTwoButtons::Hide(const ScreenBaseHideInfoPtr& data) {
    Super::Hide(data);
    StopListeningAdditional();
}

void RewardPopupTwoButtons::StopListeningAdditional() {
    if (additionalButton && additionalClickToken) additionalButton->onClick().Remove(additionalClickToken);
    // Zero marks no subscription, which makes a repeated call harmless.
    additionalClickToken = 0;
}

void RewardPopupTwoButtons::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("additionalButton", additionalButton);
}

}  // namespace game
