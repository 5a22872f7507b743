#pragma once

#include <string>

#include "framework/Prelude.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

// Puts the object's renderers into a sorting layer and order at creation, and lifts flat objects by their order so
// they also stand apart in depth.
class SortingOrder : public Behaviour {
    ENGINE_TYPE(SortingOrder, Behaviour)

public:
    static constexpr float DepthPerOrder = 0.001f;

    int sortingRender = 0;
    std::string sortingRenderName;
    Ref<engine::MeshRenderer> mesh;
    Ref<engine::SpriteRenderer> spriteRenderer;
    bool shouldChangeTransform = true;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
};

}  // namespace game
