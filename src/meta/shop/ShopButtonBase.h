/*
 * Keeps the look of one skin in step with that skin's state and turns presses into events for the
 * owner. Initialize hands over the skin, Show and Hide attach and detach the two click handlers,
 * and RefreshButton reads the state again. UpdateButton draws through one overridable step per
 * state. A successful purchase or video calls Collect on the skin before OnUnlockSkin can go out,
 * so its listeners find the skin already credited.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/startup/TextsSettings.h"
#include "framework/core/utils/CompositeFormat.h"
#include "framework/core/utils/EntitiesSwitcher.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "framework/ui/switchables/SwitchableUiImageElement.h"
#include "gameplay/camera/CanvasGroupFlash.h"
#include "meta/shop/ShopButtonInfoPanelBase.h"
#include "meta/shop/ShopFeedback.h"
#include "meta/skins/SkinRewardSO.h"
#include "meta/skins/SkinUnlockTypes.h"
#include "meta/spend/SpendRules.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

// One skin of a shop section: its picture, a bottom panel telling how to get it or its status, a highlight while
// selected, and an action button that buys, adds video progress, equips or plays, as the skin's state calls for.
template <class U, class SI>
class ShopButtonBase : public Behaviour {
public:
    using SkinAsset = SkinRewardSOBase<U, SI>;

    Event<> OnPlayButtonClicked;
    Event<Ref<ShopButtonBase>> OnButtonSelected;
    // Also raised without any payment: pressing the action button on an Unlocked skin sends it
    // directly.
    Event<Ref<ShopButtonBase>, ImpactFeedback, std::string> OnUnlockSkin;

    // --- Overridable steps

    virtual bool CanSelect() const { return true; }

    // The flag is stored before the redraw, so an overridden update step that reads _isActive sees
    // the new value.
    virtual void SwitchSelectionState(bool isSelected) {
        _isActive = isSelected;
        UpdateButton();
        _selectionSwither.SwitchActivity(isSelected);
        // The root's resting place is local zero: deselecting returns it there, not to a
        // remembered position.
        if (_rootTransform) _rootTransform->SetLocalPosition(isSelected ? _selectionOffset : Vector3::zero());
        if (_switchableUiBackground) _switchableUiBackground->SwitchActivity(isSelected);
    }

    virtual void SelectButton(bool isManualSelect) {
        if (isManualSelect) PlayShopFeedback(_selectImpact, _selectSound);
        // The event goes out before this button is highlighted, so a listener that deselects all
        // buttons, this one included, does not undo the selection.
        OnButtonSelected.Invoke(Ref<ShopButtonBase>(this));
        SwitchSelectionState(true);
    }

    virtual void UpdateButton() {
        if (!_skin) return;
        if (_skinImage) _skinImage->SetSprite(_skin->Sprite().Get());
        // Shown up front so that a panel hidden for an earlier state comes back; the step chosen
        // below may hide it again.
        SwitchBottomPanel(true);
        const SkinState state = _skin->CurrentSkinState();
        if (_skinImageActivitySwitcher) _skinImageActivitySwitcher->SwitchActivity(state != SkinState::Locked);
        switch (state) {
            case SkinState::Locked: UpdateButtonLocked(); break;
            case SkinState::Unlocked: UpdateButtonUnlocked(false); break;
            case SkinState::Used: UpdateButtonUsed(false); break;
        }
    }

    // Reads the state from the skin at the moment of the press, not from _currentState, which may
    // be older. Used plays, Unlocked raises the unlock event, and Locked alone goes on to the
    // payment conditions.
    virtual void MakeActionWithButton() {
        if (!_skin) return;
        switch (_skin->CurrentSkinState()) {
            case SkinState::Used: OnPlayButtonClicked.Invoke(); return;
            case SkinState::Unlocked: RaiseUnlock(); return;
            case SkinState::Locked: break;
        }
        const SkinProgressInfo condition = _skin->GetInfo();
        if (condition.Type == SkinGetType::MainCurrency) {
            BuyForMainMoney(std::max(condition.Value, 0));
        } else if (condition.Type == SkinGetType::Ads) {
            WatchVideo();
        }
        // A premium price, or a condition met elsewhere: the press does nothing here.
    }

    // Uses _skin without a test, relying on the check in UpdateButton; any other caller has to
    // make that check itself.
    virtual void UpdateButtonLocked() {
        SwitchBottomPanel(true);
        if (!_infoPanel) return;
        const SkinProgressInfo condition = _skin->GetInfo();
        // A negative amount reads as 0, as the purchase does.
        const std::string value = std::to_string(std::max(condition.Value, 0));
        switch (condition.Type) {
            case SkinGetType::MainCurrency: _infoPanel->SetTextPanel(TextPanelTypes::PriceMainCurrency, value); return;
            case SkinGetType::PremiumCurrency:
                _infoPanel->SetTextPanel(TextPanelTypes::PricePremiumCurrency, value);
                return;
            case SkinGetType::ChestRoom:
                _infoPanel->SetTextPanel(TextPanelTypes::Info, Texts(&TextsSettings::ChestRoomInfo));
                return;
            case SkinGetType::Days: _infoPanel->SetTextPanel(TextPanelTypes::Info, Formatted(&TextsSettings::DayFormat, value)); return;
            case SkinGetType::Level:
                _infoPanel->SetTextPanel(TextPanelTypes::Info, Formatted(&TextsSettings::LevelFormat, value));
                return;
            case SkinGetType::Ads:
                // The value held for Ads comes first and the required one second: 2 against a
                // condition of 5 reads "2/5".
                _infoPanel->SetTextPanel(TextPanelTypes::PriceAds,
                                         std::to_string(_skin->GetSkinProgressInfo(SkinGetType::Ads).Value) + "/" +
                                             value);
                return;
            // These kinds have no price or goal to show, so the bottom panel turned on at the top
            // of the method is turned off again.
            case SkinGetType::PercentProgress:
            case SkinGetType::None:
                _infoPanel->SetTextPanel(TextPanelTypes::Info, _skin->Text());
                SwitchBottomPanel(false);
                return;
        }
    }

    virtual void UpdateButtonUnlocked(bool isOverride) { ShowSkinText(isOverride); }
    virtual void UpdateButtonUsed(bool isOverride) { ShowSkinText(isOverride); }

    // --- Operations

    bool IsActive() const { return _isActive; }
    const Ref<SkinAsset>& Skin() const { return _skin; }
    SkinState CurrentState() const { return _currentState; }

    // Draws the button unselected even when the skin is Used; RefreshButton is what highlights
    // such a skin and fills _currentState. The skin is stored first because the redraw inside
    // SwitchSelectionState reads it.
    void Initialize(Ref<SkinAsset> skin) {
        _skin = std::move(skin);
        SwitchSelectionState(false);
        if (_findCanvasGroup) _findCanvasGroup->SetAlpha(0);
        if (_skinImageActivitySwitcher && _skin)
            _skinImageActivitySwitcher->SetupCustomSprites(_skin->Sprite(), _skin->InactiveSprite());
    }

    void Show() {
        if (_selectButton) _selectButton->onClick().Add(this, &ShopButtonBase::OnSelectClicked);
        // The action press skips the CanSelect test that guards selection, so a locked skin can
        // still be bought. Binding the virtual method by pointer still reaches a subclass's
        // override.
        if (_actionButton) _actionButton->onClick().Add(this, &ShopButtonBase::MakeActionWithButton);
    }

    void Hide() {
        if (_selectButton) _selectButton->onClick().Remove(this, &ShopButtonBase::OnSelectClicked);
        if (_actionButton) _actionButton->onClick().Remove(this, &ShopButtonBase::MakeActionWithButton);
    }

    // Highlights the button exactly when its skin is Used. It goes through SwitchSelectionState
    // and not SelectButton, so a refresh plays no feedback and raises no OnButtonSelected.
    void RefreshButton() {
        if (!_skin) return;
        _currentState = _skin->CurrentSkinState();
        SwitchSelectionState(_currentState == SkinState::Used);
    }

    void PlayFindAnimation() {
        // The previous tween is handed in and replaced by the new one, so each flash is started
        // with knowledge of the one before it.
        _findTweener = PlayCanvasGroupFlash(_findTweener, _findCanvasGroup, _findAnimationInfo);
    }

    // The skin, the selection flag, the state snapshot and the tween are not visited: they are set
    // at run time.
    void VisitFields(FieldVisitor& v) override {
        Behaviour::VisitFields(v);
        v("_rootTransform", _rootTransform);
        v("_skinImage", _skinImage);
        v("_switchableUiBackground", _switchableUiBackground);
        v("_selectButton", _selectButton);
        v("_actionButton", _actionButton);
        v("_infoPanel", _infoPanel);
        v("_buttomRoot", _buttomRoot);
        v("_findAnimationInfo", _findAnimationInfo);
        v("_findCanvasGroup", _findCanvasGroup);
        v("_skinImageActivitySwitcher", _skinImageActivitySwitcher);
        v("_selectionOffset", _selectionOffset);
        v("_selectionSwither", _selectionSwither);
        v("_selectImpact", _selectImpact);
        v("_selectSound", _selectSound);
        v("_openImpact", _openImpact);
        v("_openSound", _openSound);
    }

    Ref<Transform> _rootTransform;
    Ref<engine::Image> _skinImage;
    Ref<SwitchableUiElementBase> _switchableUiBackground;
    Ref<engine::Button> _selectButton;
    Ref<engine::Button> _actionButton;
    Ref<ShopButtonInfoPanelBase> _infoPanel;
    Ref<SceneObject> _buttomRoot;
    TweenInfo _findAnimationInfo;
    Ref<engine::CanvasGroup> _findCanvasGroup;
    Ref<SwitchableUiImageElement> _skinImageActivitySwitcher;
    Vector3 _selectionOffset;
    EntitiesSwitcher _selectionSwither;
    ImpactFeedback _selectImpact = ImpactFeedback::Medium;
    std::string _selectSound;
    ImpactFeedback _openImpact = ImpactFeedback::None;
    std::string _openSound;

protected:
    void SwitchBottomPanel(bool isShown) {
        if (_buttomRoot) _buttomRoot->SetActive(isShown);
    }

    // With isOverride true the panel is left exactly as it is. UpdateButton passes false, so the
    // base steps for Unlocked and Used show the skin's own text.
    void ShowSkinText(bool isOverride) {
        if (isOverride) return;
        SwitchBottomPanel(true);
        if (_infoPanel && _skin) _infoPanel->SetTextPanel(TextPanelTypes::Info, _skin->Text());
    }

    // The text is chosen by pointer to member, so a caller names just the TextsSettings field and
    // the lookup in the current settings stays in one place.
    std::string Texts(std::string TextsSettings::*text) const {
        return TextsSettings::Current(text, sceneObject().name());
    }

    // Null until Initialize, which is why the public steps test it before drawing or acting.
    Ref<SkinAsset> _skin;
    bool _isActive = false;

private:
    std::string Formatted(std::string TextsSettings::*format, const std::string& value) const {
        return CompositeFormat::FormatOrKeep(Texts(format), {value}, sceneObject().name());
    }

    // The test sits here and not in the base SelectButton, so code that calls SelectButton
    // directly is not stopped by it.
    void OnSelectClicked() {
        if (CanSelect()) SelectButton(true);
    }

    void RaiseUnlock() { OnUnlockSkin.Invoke(Ref<ShopButtonBase>(this), _openImpact, _openSound); }

    // The skin is paid for and owned even when the button is gone by the time the money answers.
    void BuyForMainMoney(int price) {
        Ref<ShopButtonBase> self(this);
        // Captured apart from the button, so the payment credits the skin that was on offer even
        // if Initialize has given the button another one meanwhile.
        Ref<SkinAsset> skin = _skin;
        SpendRules::SpendMainMoney(price, [self, skin, price](bool spent) {
            if (!spent) return;
            if (skin)
                skin->Collect(SkinValue(price, SkinGetType::MainCurrency, std::string(SkinUnlockTypes::SpecificCurrency)),
                              true);
            if (self) self->RaiseUnlock();
        });
    }

    // A watched video counts toward the skin even when the button is gone by the time the video ends.
    void WatchVideo() {
        Ref<ShopButtonBase> self(this);
        Ref<SkinAsset> skin = _skin;
        // The skin type becomes part of the name passed along: a type of "gun" gives
        // "ad_skin_gun_increase_progress".
        SpendRules::SpendVideo("ad_skin_" + _skin->SkinType() + "_increase_progress", [self, skin](bool watched) {
            if (!watched || !skin) return;
            skin->Collect(SkinValue(1, SkinGetType::Ads, std::string(SkinUnlockTypes::SpecificAds)), true);
            if (!self) return;
            // A video that completes the goal leaves the skin Unlocked, and the unlock is raised.
            // Otherwise the button is just redrawn, which moves the counter, say from 1/3 to 2/3.
            if (skin->CurrentSkinState() == SkinState::Unlocked) {
                self->RaiseUnlock();
            } else {
                self->UpdateButton();
            }
        });
    }

    // A snapshot taken by RefreshButton, not the live state; it stays Locked until the first
    // refresh.
    SkinState _currentState = SkinState::Locked;
    engine::Tween _findTweener;
};

}  // namespace game
