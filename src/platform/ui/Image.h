#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/Sprite.h"

namespace engine {

// A sprite on a canvas. Its preferred size is the sprite's.
class Image final : public Graphic, public ILayoutElement {
    ENGINE_TYPE(Image, Graphic)

public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

    Image() = default;

    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite);
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    // Clamped to [0, 1]; NaN is ignored.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    // The rect takes the sprite's size (nothing without a sprite).
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void AfterFieldsWritten() override;

private:
    Ref<Sprite> sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

template <>
struct EnumNames<Image::Type> {
    static constexpr EnumValue values[] = {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}};
};

}  // namespace engine
