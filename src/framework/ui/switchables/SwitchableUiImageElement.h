/*
 * Declares a switchable element that holds an image with a colour pair and a sprite pair, and a
 * type that says which pairs SwitchActivity applies. The same type values are given names for the
 * engine at the end.
 */
#pragma once

#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace game {

// Switches an image's colour (bit 1 of the type), its sprite (bit 2), or both (content writes 3).
class SwitchableUiImageElement : public SwitchableUiElementBase {
    ENGINE_TYPE(SwitchableUiImageElement, SwitchableUiElementBase)

public:
    enum class SwitchType { None = 0, Color = 1, Sprite = 2 };

    SwitchType Type() const { return _type; }
    const Ref<engine::Image>& Image() const { return _image; }
    void SetupCustomSprites(Ref<engine::Sprite> enableSprite, Ref<engine::Sprite> disableSprite);

    void SwitchActivity(bool isActive) override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    Ref<engine::Image> _image;
    // With None no bit is set, so SwitchActivity leaves the image as it is.
    SwitchType _type = SwitchType::None;
    Color _enableColor = Color::white();
    Color _disableColor = Color::white();
    Ref<engine::Sprite> _enableSprite;
    Ref<engine::Sprite> _disableSprite;
};

}  // namespace game

template <>
struct engine::EnumNames<game::SwitchableUiImageElement::SwitchType> {
    // Only the single values have names; the combined value 3 has no entry here.
    static constexpr EnumValue values[] = {{"None", 0}, {"Color", 1}, {"Sprite", 2}};
};
