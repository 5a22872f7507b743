#pragma once

#include <string>

#include "framework/Prelude.h"
#include "meta/shop/TextPanelTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace game {

// A shop button's bottom panel: a plain text, an action text on a live button, or a price with its currency or
// video icon.
class ShopButtonInfoPanelBase : public Behaviour {
    ENGINE_TYPE(ShopButtonInfoPanelBase, Behaviour)

public:
    void SetTextPanel(TextPanelTypes type, const std::string& text);
    void SetTextInfo(const std::string& text);
    void SetTextPrice(const std::string& text, const Ref<engine::Sprite>& sprite);
    Ref<engine::RectTransform> RectTransform() const { return _rectTransform; }

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Text> _textInfo;
    Ref<engine::Text> _textPrice;
    Ref<engine::Image> _imagePrice;
    Ref<engine::Button> _button;
    Ref<engine::Image> _buttonImage;
    Ref<engine::Sprite> _adsSprite;
    Ref<engine::RectTransform> _rectTransform;

private:
    void SwitchButton(bool isEnabled);
};

}  // namespace game
