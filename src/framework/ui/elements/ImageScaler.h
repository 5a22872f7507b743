#pragma once

#include "framework/Prelude.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

// Keeps an image's rect in its sprite's aspect: the width decides the height, or the height the width.
class ImageScaler : public Behaviour, public engine::IRectSizeListener {
    ENGINE_TYPE(ImageScaler, Behaviour)

public:
    enum class ScaleType { Width = 0, Height = 1 };

    Ref<engine::Image> image;
    ScaleType scaleType = ScaleType::Width;
    Ref<engine::RectTransform> rectTransform;

    void Refresh();
    void RefreshImage() { Refresh(); }
    void OnRectTransformDimensionsChange() override { Refresh(); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::ImageScaler::ScaleType> {
    static constexpr EnumValue values[] = {{"Width", 0}, {"Height", 1}};
};
