/*
 * Gives one image its on or off look, where the type's bits decide whether colour, sprite, both or
 * neither is written.
 */
#include "framework/ui/switchables/SwitchableUiImageElement.h"

#include "framework/ui/RequiredField.h"

namespace game {

void SwitchableUiImageElement::SetupCustomSprites(Ref<engine::Sprite> enableSprite, Ref<engine::Sprite> disableSprite) {
    // Only stores the pair; the image changes at the next SwitchActivity whose type has the sprite
    // bit.
    _enableSprite = std::move(enableSprite);
    _disableSprite = std::move(disableSprite);
}

void SwitchableUiImageElement::SwitchActivity(bool isActive) {
    if (!RequiredField(*this, _image, "_image")) return;
    // Each bit is tested alone: 3 & 1 and 3 & 2 are both non-zero, so 3 writes both.
    const int bits = static_cast<int>(_type);
    if (bits & static_cast<int>(SwitchType::Color)) _image->SetColor(isActive ? _enableColor : _disableColor);
    if (bits & static_cast<int>(SwitchType::Sprite))
        _image->SetSprite((isActive ? _enableSprite : _disableSprite).Get());
}

void SwitchableUiImageElement::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_image", _image);
    visitor("_type", _type);
    visitor("_enableColor", _enableColor);
    visitor("_disableColor", _disableColor);
    visitor("_enableSprite", _enableSprite);
    visitor("_disableSprite", _disableSprite);
}

}  // namespace game
