#pragma once

#include "meta/shop/ShopButtonBase.h"
#include "meta/skins/SkinsManager.h"

namespace game {

// A list-style button: selecting shows the skin through the skins manager, and the action button is shown only on
// the selected one, which reads Use or Play.
template <class U, class SI>
class VerticalShopButton : public ShopButtonBase<U, SI> {
    using Base = ShopButtonBase<U, SI>;

public:
    void SelectButton(bool isManualSelect) override {
        if (this->_skin) SkinsManager::Instance()->SelectSkin(this->_skin->SkinType(), this->_skin->SkinInfo());
        Base::SelectButton(isManualSelect);
    }

    void UpdateButton() override {
        if (this->_actionButton) this->_actionButton->sceneObject().SetActive(this->_isActive);
        Base::UpdateButton();
    }

    void UpdateButtonUnlocked(bool isOverride) override {
        if (isOverride) return;
        ShowOwned(&TextsSettings::Use, &TextsSettings::Unlocked);
    }

    void UpdateButtonUsed(bool isOverride) override {
        if (isOverride) return;
        ShowOwned(&TextsSettings::Play, &TextsSettings::Used);
    }

private:
    void ShowOwned(std::string TextsSettings::*selectedText, std::string TextsSettings::*otherText) {
        this->SwitchBottomPanel(true);
        if (!this->_infoPanel) return;
        if (this->_isActive) {
            this->_infoPanel->SetTextPanel(TextPanelTypes::Action, this->Texts(selectedText));
        } else {
            this->_infoPanel->SetTextPanel(TextPanelTypes::Info, this->Texts(otherText));
        }
    }
};

}  // namespace game
