/*
 * Copies the serialized layer name and order onto whichever of the two renderers is set, then
 * offsets the object's local position by the same order.
 */
#include "framework/core/components/SortingOrder.h"

namespace game {

void SortingOrder::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("sortingRender", sortingRender);
    visitor("sortingRenderName", sortingRenderName);
    visitor("mesh", mesh);
    visitor("spriteRenderer", spriteRenderer);
    visitor("shouldChangeTransform", shouldChangeTransform);
}

void SortingOrder::Awake() {
    const auto apply = [this](engine::Renderer& renderer) {
        renderer.SetSortingLayerName(sortingRenderName);
        renderer.SetSortingOrder(sortingRender);
    };
    if (mesh) apply(*mesh);
    if (spriteRenderer) apply(*spriteRenderer);
    // Added to the local position the object already has: order 5 lifts it by 0.005 and a negative
    // order lowers it.
    if (shouldChangeTransform)
        transform().SetLocalPosition(transform().localPosition() +
                                     Vector3::up() * (static_cast<float>(sortingRender) * DepthPerOrder));
}

}  // namespace game
