/*
 * Builds a shop section from its settings and keeps its buttons in step with the skin store.
 * Create copies a subsection per settings entry and a button per skin; Show attaches the handlers
 * and draws the state, and Hide detaches them. A player's unlock comes in through
 * ButtonOnUnlockSkin, is matched to its button by Find and ends in SelectButton, which collects,
 * equips, announces and redraws. These steps share _createdButtons, so Create has to run before
 * Show.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/haptics/ImpactFeedback.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "meta/deeplinks/ResourceDeepLinkImplementation.h"
#include "meta/shop/SelectShopSectionButton.h"
#include "meta/shop/ShopButtonBase.h"
#include "meta/shop/ShopSectionBase.h"
#include "meta/shop/ShopSubsectionBase.h"

namespace game {

// A section of one skin kind: made of titled subsections, one button per skin, kept in step with the skin store.
// U the store, T the subsection settings, SB the button, SR the skin asset, SI the skin's look.
template <class U, class T, class SB, class SR, class SI>
class ShopSection : public ShopSectionBase, public IScreenComponent {
public:
    using Button = ShopButtonBase<U, SI>;

    // --- Screen life cycle

    void Create() override {
        // Emptied before the template check, so after an early return the loops in the other
        // methods run over nothing.
        _createdButtons.clear();
        _subsections.clear();
        const std::string owner = sceneObject().name() + "." + std::string(TypeName());
        if (!_shopSubsectionTemplate || !_shopButtonTemplate) {
            Debug::LogError(owner + ": _shopSubsectionTemplate or _shopButtonTemplate is empty; the section is empty");
            return;
        }
        for (size_t i = 0; i < _shopSubsections.size(); ++i) {
            const T& info = _shopSubsections[i];
            Ref<SceneObject> copy = Instantiate(_shopSubsectionTemplate->sceneObject(), _subsectionsRoot.Get());
            Ref<ShopSubsectionBase> subsection = copy ? copy->GetComponent<ShopSubsectionBase>() : nullptr;
            // A copy without the component is skipped with all its skins, so an index into
            // _subsections need not match one into _shopSubsections.
            if (!subsection) continue;
            subsection->Initialize(info.SubsectionName);
            // Only the vertical size is set. A negative height counts as 0: -20 gives 0, 350 stays
            // 350.
            if (Ref<engine::RectTransform> rect = subsection->RootRectTransform())
                rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, std::max(info.Height, 0.0f));
            _subsections.push_back(subsection);
            // Buttons go under the elements root if the subsection has one, otherwise straight
            // under the subsection itself.
            Transform* root = subsection->ShopElementsRoot() ? subsection->ShopElementsRoot().Get() : &subsection->transform();
            for (size_t k = 0; k < info.SubsectionSkins.size(); ++k) {
                const Ref<SR>& skin = info.SubsectionSkins[k];
                // An empty entry costs only its own button: skins A, empty, B give two buttons,
                // and the error names the entry by i and k.
                if (!skin) {
                    Debug::LogError(owner + ": _shopSubsections[" + std::to_string(i) + "].SubsectionSkins[" +
                                    std::to_string(k) + "] is empty or of another kind; left out");
                    continue;
                }
                Ref<SceneObject> buttonObject = Instantiate(_shopButtonTemplate->sceneObject(), root);
                Ref<SB> button = buttonObject ? buttonObject->GetComponent<SB>() : nullptr;
                if (!button) continue;
                button->Initialize(skin);
                // One flat list in settings order across the subsections: with 3 and 2 skins, the
                // second subsection's buttons are at 3 and 4.
                _createdButtons.push_back(button);
            }
        }
    }

    void Initialize(const ScreenBaseShowInfoPtr&) override {}

    void Show() override {
        for (const Ref<SB>& button : _createdButtons) {
            if (!button) continue;
            button->Show();
            button->OnPlayButtonClicked.Add(this, &ShopSection::ButtonOnPlay);
            button->OnButtonSelected.Add(this, &ShopSection::ButtonOnSelected);
            button->OnUnlockSkin.Add(this, &ShopSection::ButtonOnUnlockSkin);
        }
        if (_selectSectionButton) _selectSectionButton->OnSectionButtonClicked.Add(this, &ShopSection::TabOnClicked);
        // The deep link may change the first button's skin, so it is applied before the refresh
        // that draws each button's state.
        ApplyDeepLinkSkin();
        RefreshButtons();
        RefreshBottomButtonsRootActive();
    }

    // Takes off the handlers that Show put on; a handler added there needs its Remove here.
    void Hide() override {
        for (const Ref<SB>& button : _createdButtons) {
            if (!button) continue;
            button->Hide();
            button->OnPlayButtonClicked.Remove(this, &ShopSection::ButtonOnPlay);
            button->OnButtonSelected.Remove(this, &ShopSection::ButtonOnSelected);
            button->OnUnlockSkin.Remove(this, &ShopSection::ButtonOnUnlockSkin);
        }
        if (_selectSectionButton)
            _selectSectionButton->OnSectionButtonClicked.Remove(this, &ShopSection::TabOnClicked);
    }

    // --- Section

    std::string FirstSubsectionName() const override {
        return _shopSubsections.empty() ? std::string() : _shopSubsections.front().SubsectionName;
    }

    std::string FirstSkinType() const override {
        // Looks at the very first skin only: if that entry or the first subsection is empty, the
        // answer is an empty string even when later subsections have skins.
        if (_shopSubsections.empty() || _shopSubsections.front().SubsectionSkins.empty()) return {};
        const Ref<SR>& skin = _shopSubsections.front().SubsectionSkins.front();
        return skin ? skin->SkinType() : std::string();
    }

    void SwitchSectionActivity(bool isActive) override {
        // The root is switched before the subsections, so on opening it is already active when
        // they force their grid layout.
        if (_rootSectionObject) _rootSectionObject->SetActive(isActive);
        for (const Ref<ShopSubsectionBase>& subsection : _subsections)
            if (subsection) subsection->SwitchActivity(isActive);
        if (isActive) RefreshButtons();
        if (_selectSectionButton) _selectSectionButton->SwitchActivity(isActive);
    }

    // Owned (once), reported with the unlock type.
    void CollectButton(const Ref<SB>& button, const std::string& unlockType) {
        // The value is passed as 0 in main currency whatever was paid; only the unlock type
        // varies.
        if (button && button->Skin()) button->Skin()->Collect(SkinValue(0, SkinGetType::MainCurrency, unlockType), true);
    }

    // Passes false for shouldCollect, so the skin is equipped but not made owned here; a caller
    // that still needs that calls CollectButton first.
    void FinishUnlock(const Ref<SB>& button, const std::string& unlockType) {
        SelectButton(button, _finishUnlockImpact, _finishUnlockSound, unlockType, false);
    }

    // The order matters: the skin is collected before it is used, and both come before the finish
    // event, so listeners that re-read prices or locked counts see the new state. The refreshes
    // come last because they read the used skin and the lock states anew. With an empty button
    // only the feedback plays.
    void SelectButton(const Ref<SB>& button, ImpactFeedback impact, const std::string& sound,
                      const std::string& unlockType, bool shouldCollect) {
        PlayShopFeedback(impact, sound);
        if (!button) return;
        if (shouldCollect) CollectButton(button, unlockType);
        if (button->Skin()) button->Skin()->Use();
        button->SelectButton(false);
        InvokeFinishUnlock();
        RefreshButtons();
        RefreshBottomButtonsRootActive();
    }

    // The used reward is taken from the store before the buttons redraw. A section without buttons
    // returns first, so its used reward stays as it was, empty at the start.
    void RefreshButtons() {
        if (_createdButtons.empty()) return;
        SetUsedReward(U::Instance()->UsedSkinReward());
        for (const Ref<SB>& button : _createdButtons)
            if (button) button->RefreshButton();
    }

    void RefreshBottomButtonsRootActive() {
        if (!_bottomButtonsRoot) return;
        const bool anyLocked = std::any_of(_createdButtons.begin(), _createdButtons.end(), [](const Ref<SB>& button) {
            return button && button->Skin() && button->Skin()->CurrentSkinState() == SkinState::Locked;
        });
        // One locked skin is enough to show the root. With none locked it is hidden only if the
        // flag is set; otherwise it keeps its present state, on or off.
        if (anyLocked) {
            _bottomButtonsRoot->SetActive(true);
        } else if (_disableButtonsAtSkinsUnlocked) {
            _bottomButtonsRoot->SetActive(false);
        }
    }

    const std::vector<Ref<SB>>& CreatedButtons() const { return _createdButtons; }
    const std::vector<Ref<ShopSubsectionBase>>& Subsections() const { return _subsections; }

    // A new settings field needs a line here to reach the visitor. The lists filled by Create are
    // not visited.
    void VisitFields(FieldVisitor& v) override {
        ShopSectionBase::VisitFields(v);
        v("_shopSubsections", _shopSubsections);
        v("_shopButtonTemplate", _shopButtonTemplate);
        v("_shopSubsectionTemplate", _shopSubsectionTemplate);
        v("_rootSectionObject", _rootSectionObject);
        v("_subsectionsRoot", _subsectionsRoot);
        v("_finishUnlockImpact", _finishUnlockImpact);
        v("_finishUnlockSound", _finishUnlockSound);
        v("_selectSectionButton", _selectSectionButton);
        v("_defaultDeepLinkSkin", _defaultDeepLinkSkin);
        v("_bottomButtonsRoot", _bottomButtonsRoot);
        v("_disableButtonsAtSkinsUnlocked", _disableButtonsAtSkinsUnlocked);
    }

    std::vector<T> _shopSubsections;
    Ref<SB> _shopButtonTemplate;
    Ref<ShopSubsectionBase> _shopSubsectionTemplate;
    Ref<SceneObject> _rootSectionObject;
    Ref<Transform> _subsectionsRoot;
    ImpactFeedback _finishUnlockImpact = ImpactFeedback::Medium;
    std::string _finishUnlockSound;
    Ref<SelectShopSectionButton> _selectSectionButton;
    Ref<ResourceDeepLinkImplementation> _defaultDeepLinkSkin;
    Ref<SceneObject> _bottomButtonsRoot;
    bool _disableButtonsAtSkinsUnlocked = false;

protected:
    std::vector<Ref<SB>> _createdButtons;
    std::vector<Ref<ShopSubsectionBase>> _subsections;

private:
    // A skin given by the deep link takes the first button's place.
    void ApplyDeepLinkSkin() {
        // The link acts only when there is a first button to take over and the linked resource has
        // been collected.
        if (!_defaultDeepLinkSkin || _createdButtons.empty() || !_createdButtons.front()) return;
        if (!_defaultDeepLinkSkin->IsResourceCollected()) return;
        Ref<RewardSO> reward = _defaultDeepLinkSkin->Reward();
        // The cast gives null for an empty reward or one of another skin kind, and the first
        // button then keeps its skin. The settings are not touched, so FirstSkinType still answers
        // from them.
        Ref<SR> skin(dynamic_cast<SR*>(reward.Get()));
        if (skin) _createdButtons.front()->Initialize(skin);
    }

    // Events hand over the base button type while the list holds SB, so the addresses are compared
    // as base pointers. An unknown or empty button gives null, which SelectButton accepts.
    Ref<SB> Find(const Ref<Button>& button) const {
        for (const Ref<SB>& created : _createdButtons)
            if (created && static_cast<Button*>(created.Get()) == button.Get()) return created;
        return nullptr;
    }

    void ButtonOnPlay() { InvokePlay(); }

    void ButtonOnSelected(Ref<Button> selected) {
        // Deselects every active button, including the one passed in if it is active by now,
        // before the skin type is reported.
        for (const Ref<SB>& button : _createdButtons)
            if (button && button->IsActive()) button->SwitchSelectionState(false);
        if (selected && selected->Skin()) InvokeOnSectionButtonSelected(selected->Skin()->SkinType());
    }

    // Uses the impact and sound sent by the button, where FinishUnlock uses the section's own, and
    // collects the skin with an empty unlock type.
    void ButtonOnUnlockSkin(Ref<Button> button, ImpactFeedback impact, std::string sound) {
        SelectButton(Find(button), impact, sound, "", true);
    }

    void TabOnClicked() { SelectSection(); }
};

}  // namespace game
