#pragma once

#include "meta/shop/ShopButtonBase.h"

namespace game {

// A gun-shop style button: only an owned skin can be selected, and selecting it equips it.
template <class U, class SI>
class HorizontalShopButton : public ShopButtonBase<U, SI> {
    using Base = ShopButtonBase<U, SI>;

public:
    bool CanSelect() const override {
        if (!this->_skin) return false;
        const SkinState state = this->_skin->CurrentSkinState();
        return state == SkinState::Unlocked || state == SkinState::Used;
    }

    void SelectButton(bool isManualSelect) override {
        if (CanSelect()) this->_skin->Use();
        Base::SelectButton(isManualSelect);
    }
};

// A horizontal button whose owned skins show no bottom panel (the gun and sword sections).
template <class U, class SI>
class OwnedWithoutPanelShopButton : public HorizontalShopButton<U, SI> {
public:
    void UpdateButtonUnlocked(bool) override { this->SwitchBottomPanel(false); }
    void UpdateButtonUsed(bool) override { this->SwitchBottomPanel(false); }
};

}  // namespace game
