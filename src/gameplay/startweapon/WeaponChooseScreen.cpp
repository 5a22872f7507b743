/*
 * Offers weapon rewards as a row of elements and reports the one taken through a callback.
 * Initialize builds the elements, Show connects the buttons, and Hide undoes both. A collected
 * element ends in Finish, which gives the choice to the callback once. The ad button leads there
 * by another way: after a successful video SearchRoutine flashes random elements and collects the
 * last one flashed.
 */
#include "gameplay/startweapon/WeaponChooseScreen.h"

#include <algorithm>
#include <utility>

#include "framework/core/utils/ListUtills.h"
#include "framework/haptics/TapticManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "services/ads/AdvertisementManager.h"

namespace game {

void WeaponChooseScreen::Initialize(const ScreenBaseShowInfoPtr& data) {
    Super::Initialize(data);
    const auto* info = dynamic_cast<const WeaponChooseScreenShowInfo*>(data.get());
    // Show info of another type leaves the earlier elements and callback in place.
    if (!info) return;
    // Elements of an earlier showing go first, so a repeated Initialize does not add a second row.
    ClearElements();
    _callback = info->Callback;
    Transform* root = _perksElementsRoot ? _perksElementsRoot.Get() : &transform();
    for (size_t i = 0; i < info->Weapons.size(); ++i) {
        const Ref<WeaponSkinReward>& reward = info->Weapons[i];
        Ref<RewardUIElementBase> elementTemplate = reward ? reward->UiElement() : nullptr;
        if (!elementTemplate) {
            Debug::LogError("WeaponChooseScreen on '" + sceneObject().name() + "': the offered reward '" +
                            (reward ? reward->name() : std::string("none")) + "' has no _uiElement, it is not shown");
            continue;
        }
        Ref<RewardUIElementBase> copy = Instantiate(*elementTemplate, root);
        Ref<WeaponRewardUiElement> element = copy.As<WeaponRewardUiElement>();
        if (!element) {
            Debug::LogError("WeaponChooseScreen on '" + sceneObject().name() + "': the _uiElement of '" +
                            reward->name() + "' is no WeaponRewardUiElement");
            // The copy already hangs under the root, so it has to be destroyed or it would stay
            // visible without a handler.
            if (copy) Destroy(&copy->sceneObject());
            continue;
        }
        // The delay follows the position in the offer, not the number of elements built: with 0.5
        // and 0.2 the offers appear after 0.5, 0.7 and 0.9, and if the second is skipped the third
        // still waits 0.9.
        element->SetShowDelay(_delayToShowPerks + _additionalDelayToShowPerks * static_cast<float>(i));
        element->Initialize(reward);
        element->OnCollected.Add(this, &WeaponChooseScreen::ElementCollected);
        _weaponUiElements.push_back(element);
    }
}

void WeaponChooseScreen::Show() {
    Super::Show();
    // Drops the handlers of an earlier Show, so that a second Show without a Hide between them
    // does not make one click count twice.
    StopListening();
    Ref<WeaponChooseScreen> self(this);
    if (_skipButton)
        _skipToken = _skipButton->onClick().Add([self] {
            if (self) self->SkipButtonClicked();
        });
    if (_getForAdButton)
        _adToken = _getForAdButton->onClick().Add([self] {
            if (self) self->GetForAdButtonClicked();
        });
    SetFinishEffectActive(false);
}

void WeaponChooseScreen::Hide(const ScreenBaseHideInfoPtr& data) {
    Super::Hide(data);
    StopListening();
    ClearElements();
    SetFinishEffectActive(false);
}

void WeaponChooseScreen::Finish(Ref<WeaponSkinReward> reward) {
    // Once per showing: a second take (a press during the close) would equip twice.
    WeaponChooseScreenShowInfo::ChoiceCallback callback = std::exchange(_callback, {});
    if (!callback) return;
    ScreensManager::Instance()->BlockUi();
    // The close is requested before the callback runs, so whatever the callback starts comes after
    // it.
    ClosePopup();
    callback(reward);
}

void WeaponChooseScreen::GetForAdButtonClicked() {
    Ref<WeaponChooseScreen> self(this);
    AdvertisementManager::Instance()->ShowVideo(
        [self](bool isSuccess) {
            // A failed or cancelled video changes nothing here, and the player can still choose.
            // The screen may be gone when the result arrives, so self is tested.
            if (isSuccess && self) self->StartRoutine(self->SearchRoutine());
        },
        SnakeCaseScreenName());
}

void WeaponChooseScreen::ElementCollected(RewardUIElementBase& element) {
    auto* weapon = dynamic_cast<WeaponRewardUiElement*>(&element);
    // An element of another type yields a null reward, which is passed to the callback as it is.
    Finish(weapon ? weapon->WeaponReward() : nullptr);
}

engine::Routine WeaponChooseScreen::SearchRoutine() {
    // Input is blocked for the whole search, so no press can take a reward while the flashes run.
    ScreensManager::Instance()->BlockUi();
    std::vector<Ref<WeaponRewardUiElement>> elements;
    for (const Ref<WeaponRewardUiElement>& element : _weaponUiElements)
        if (element) elements.push_back(element);
    Ref<WeaponRewardUiElement> last;
    // A single element wins at once, without flashes.
    if (elements.size() == 1) {
        last = elements.front();
    } else if (!elements.empty()) {
        // From three elements on, the previous pick is excluded so that the flash visibly moves
        // each time. With two that would only alternate and make the winner predictable from the
        // first pick, so repeats are allowed.
        const bool canRepeat = elements.size() == 2;
        // A count below 1 would pick nothing and then collect it: one flash at least.
        const int steps = std::max(1, _searchRandomButtonInfo.SearchesCount);
        for (int i = 0; i < steps; ++i) {
            TapticManager::Instance().Impact(_findRandomImpact);
            SoundManager::Instance()->PlaySfx(_findRandomSound);
            last = canRepeat || !last ? ListUtills::GetRandomElement(elements)
                                      : ListUtills::GetRandomElement(elements, last);
            last->PlayFindAnimation();
            // Real-time waits keep the search going even when game time is stopped.
            co_await engine::WaitForSecondsRealtime(_searchRandomButtonInfo.PauseAfter(i));
        }
    }
    if (last) {
        TapticManager::Instance().Impact(_finishImpact);
        SoundManager::Instance()->PlaySfx(_finishSound);
        SetFinishEffectActive(true);
        if (_finishEffect) {
            _finishEffect->Play();
            _finishEffect->transform().SetPosition(last->transform().position());
        }
        co_await engine::WaitForSecondsRealtime(_finishEffectDuration);
    }
    // Reached with no elements too, so an empty offer does not leave this routine's block behind.
    // It comes before Collect because Finish sets a block of its own.
    ScreensManager::Instance()->UnBlockUi();
    if (last) last->Collect(true);
}

void WeaponChooseScreen::StopListening() {
    if (_skipButton) _skipButton->onClick().Remove(_skipToken);
    if (_getForAdButton) _getForAdButton->onClick().Remove(_adToken);
    _skipToken = _adToken = 0;
}

void WeaponChooseScreen::ClearElements() {
    for (const Ref<WeaponRewardUiElement>& element : _weaponUiElements) {
        if (!element) continue;
        // Each element is disposed and unsubscribed before its object is destroyed, so that it
        // cannot report a choice to this screen afterwards.
        element->Dispose();
        element->OnCollected.Remove(this, &WeaponChooseScreen::ElementCollected);
        Destroy(&element->sceneObject());
    }
    _weaponUiElements.clear();
}

void WeaponChooseScreen::SetFinishEffectActive(bool isActive) {
    if (_finishEffect) _finishEffect->sceneObject().SetActive(isActive);
}

void WeaponChooseScreen::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_perksElementsRoot", _perksElementsRoot);
    v("_getForAdButton", _getForAdButton);
    v("_skipButton", _skipButton);
    v("_delayToShowPerks", _delayToShowPerks);
    v("_additionalDelayToShowPerks", _additionalDelayToShowPerks);
    v("_searchRandomButtonInfo", _searchRandomButtonInfo);
    v("_findRandomImpact", _findRandomImpact);
    v("_findRandomSound", _findRandomSound);
    v("_finishEffect", _finishEffect);
    v("_finishEffectDuration", _finishEffectDuration);
    v("_finishImpact", _finishImpact);
    v("_finishSound", _finishSound);
}

}  // namespace game
