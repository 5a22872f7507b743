#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/screens/PopupBase.h"
#include "meta/progress/CommonProgressSkinScreenInfo.h"
#include "meta/skins/visuals/CharacterSkinControllerBase.h"

namespace game {

// The full-bar popup: shows the skin on its preview models and offers it for a video (Get) or lets it go (Skip).
// The first successful Get or a Skip disarms both buttons, so the finish runs once.
class CommonProgressSkinScreen : public PopupBase {
    ENGINE_TYPE(CommonProgressSkinScreen, PopupBase)

public:
    void Initialize(const ScreenBaseShowInfoPtr& data) override;
    void Show() override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;

    void VisitFields(FieldVisitor& v) override;

    std::vector<Ref<CharacterSkinControllerBase>> _characterSkinControllers;
    Ref<engine::Button> _getButton;
    Ref<engine::Button> _skipButton;
    std::string _addSkinAdPlacement = "add_skin_screen";
    float _invokeDelay = 0;  // real seconds
    float _hideDelay = 0;    // real seconds

protected:
    virtual void FinishCallback() {}
    virtual void CollectReward() {}
    // Closes the popup.
    virtual void PreFinishCallback();

private:
    void GetButtonClicked();
    void SkipButtonClicked();
    void OnVideoAnswered(bool success);
    void Finish(bool blockedUi);
    void RemoveButtonListeners();

    Ref<ISkinReward> _reward;
    std::shared_ptr<CommonProgressSkinScreenInfo> _showInfo;
    bool _isArmed = false;
};

}  // namespace game
