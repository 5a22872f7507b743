/*
 * Switches one panel between a text and a price with an icon: each setter enables its own widgets
 * and disables the other's. SetTextPanel picks the setter and also decides whether the button is
 * live, so calling a setter directly leaves the button as it was. Every widget is optional and
 * skipped when unset.
 */
#include "meta/shop/ShopButtonInfoPanelBase.h"

#include "meta/currencies/MainMoneyHandler.h"
#include "meta/currencies/PremiumMoneyHandler.h"

namespace game {

namespace {

// One body serves both currencies, as long as Store offers a static Instance() and CurrencyData().
// A missing store or missing data gives a null sprite, and the price text is still shown.
template <class Store>
Ref<engine::Sprite> CurrencyIcon() {
    Ref<Store> store = Store::Instance();
    Ref<CurrencyDataSO> data = store ? store->CurrencyData() : nullptr;
    return data ? data->Sprite() : nullptr;
}

}  // namespace

void ShopButtonInfoPanelBase::SetTextPanel(TextPanelTypes type, const std::string& text) {
    switch (type) {
        case TextPanelTypes::Info:
            SetTextInfo(text);
            // Turns off the button and its image together; Action shows the same kind of text with
            // both on.
            SwitchButton(false);
            return;
        case TextPanelTypes::Action:
            SwitchButton(true);
            SetTextInfo(text);
            return;
        case TextPanelTypes::PriceMainCurrency:
            SwitchButton(true);
            SetTextPrice(text, CurrencyIcon<MainMoneyHandler>());
            return;
        case TextPanelTypes::PricePremiumCurrency:
            SwitchButton(true);
            SetTextPrice(text, CurrencyIcon<PremiumMoneyHandler>());
            return;
        case TextPanelTypes::PriceAds:
            SwitchButton(true);
            SetTextPrice(text, _adsSprite);
            return;
    }
}

void ShopButtonInfoPanelBase::SetTextInfo(const std::string& text) {
    if (_textInfo) {
        _textInfo->SetEnabled(true);
        _textInfo->SetText(text);
    }
    if (_textPrice) _textPrice->SetEnabled(false);
    if (_imagePrice) _imagePrice->SetEnabled(false);
}

void ShopButtonInfoPanelBase::SetTextPrice(const std::string& text, const Ref<engine::Sprite>& sprite) {
    if (_textInfo) _textInfo->SetEnabled(false);
    if (_textPrice) {
        _textPrice->SetEnabled(true);
        _textPrice->SetText(text);
    }
    if (_imagePrice) {
        _imagePrice->SetEnabled(true);
        // Assigned on each price, even when null, so the icon of an earlier currency does not stay
        // behind.
        _imagePrice->SetSprite(sprite.Get());
    }
}

void ShopButtonInfoPanelBase::SwitchButton(bool isEnabled) {
    if (_button) _button->SetEnabled(isEnabled);
    if (_buttonImage) _buttonImage->SetEnabled(isEnabled);
}

void ShopButtonInfoPanelBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_textInfo", _textInfo);
    v("_textPrice", _textPrice);
    v("_imagePrice", _imagePrice);
    v("_button", _button);
    v("_buttonImage", _buttonImage);
    v("_adsSprite", _adsSprite);
    v("_rectTransform", _rectTransform);
}

}  // namespace game
