#pragma once

#include <string>
#include <vector>

#include "framework/ui/screens/IScreenComponent.h"
#include "meta/progress/IUiProgressSkinInfo.h"
#include "platform/ui/Image.h"

namespace game {

// Shows a picture chosen by the kind of the progress skin it is shown with.
class SkinImageUiComponent : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(SkinImageUiComponent, Behaviour)

public:
    struct SkinImageInfo {
        std::string Type;  // a skin kind
        Ref<engine::Sprite> SkinSprite;

        void VisitFields(FieldVisitor& v) {
            v("Type", Type);
            v("SkinSprite", SkinSprite);
        }
    };

    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr& info) override;
    void Show() override {}
    void Hide() override {}

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Image> _skinImage;
    std::vector<SkinImageInfo> _infos;
};

}  // namespace game
