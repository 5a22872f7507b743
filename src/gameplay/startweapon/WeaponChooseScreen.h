#pragma once

#include <string>
#include <vector>

#include "framework/haptics/ImpactFeedback.h"
#include "framework/ui/screens/PopupBase.h"
#include "gameplay/startweapon/WeaponChooseScreenShowInfo.h"
#include "gameplay/startweapon/WeaponRewardUiElement.h"
#include "meta/shop/SearchRandomButtonInfo.h"
#include "platform/routines/Routine.h"

namespace game {

// The start-weapon popup: one element per offered weapon; the player takes one, skips, or watches a video for a
// random search whose pick is also granted for good. The choice goes to the show info's callback.
class WeaponChooseScreen : public PopupBase {
    ENGINE_TYPE(WeaponChooseScreen, PopupBase)

public:
    Ref<Transform> _perksElementsRoot;
    Ref<engine::Button> _getForAdButton;
    Ref<engine::Button> _skipButton;
    float _delayToShowPerks = 1.0f;             // real seconds
    float _additionalDelayToShowPerks = 0.25f;  // real seconds per further element
    SearchRandomButtonInfo _searchRandomButtonInfo;
    ImpactFeedback _findRandomImpact = ImpactFeedback::None;
    std::string _findRandomSound;
    Ref<ParticleSystem> _finishEffect;
    float _finishEffectDuration = 0;  // real seconds
    ImpactFeedback _finishImpact = ImpactFeedback::None;
    std::string _finishSound;

    const std::vector<Ref<WeaponRewardUiElement>>& WeaponUiElements() const { return _weaponUiElements; }

    void Initialize(const ScreenBaseShowInfoPtr& data) override;
    void Show() override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;

    void Finish(Ref<WeaponSkinReward> reward);
    void SkipButtonClicked() { Finish(nullptr); }
    void GetForAdButtonClicked();
    void ElementCollected(RewardUIElementBase& element);

    void VisitFields(FieldVisitor& v) override;

private:
    engine::Routine SearchRoutine();
    void StopListening();
    void ClearElements();
    void SetFinishEffectActive(bool isActive);

    std::vector<Ref<WeaponRewardUiElement>> _weaponUiElements;
    WeaponChooseScreenShowInfo::ChoiceCallback _callback;
    Event<>::Token _skipToken = 0;
    Event<>::Token _adToken = 0;
};

}  // namespace game
