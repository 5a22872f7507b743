#pragma once

#include "meta/rewards/RewardPopupBase.h"

namespace game {

// A reward popup with a second button that closes it without collecting.
class RewardPopupTwoButtons : public RewardPopupBase {
    ENGINE_TYPE(RewardPopupTwoButtons, RewardPopupBase)

public:
    Ref<engine::Button> additionalButton;

    void Show() override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;

    void VisitFields(FieldVisitor& v) override;

private:
    void StopListeningAdditional();

    Event<>::Token additionalClickToken = 0;
};

}  // namespace game
