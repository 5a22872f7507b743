/*
 * Each enabled graphic sits in a shared registry that GraphicRaycaster walks for hits, and
 * enabling or disabling one also marks its rect for a new layout. Nothing about the canvas is
 * cached, so moving a graphic under another parent needs no update here.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EnabledRegistry.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::On(*this);
}

// Asked for every graphic each frame: a plain walk up, inactive objects included.
Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* found = t->sceneObject().GetComponent<Canvas>()) return found;
    return nullptr;
}

bool Graphic::Raycast(const Vector2& screenPoint, Camera* eventCamera) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

void Graphic::SetLayoutDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::Awake() {
    rectTransform();
}

void Graphic::OnEnable() {
    EnabledRegistry<Graphic>::Add(this);
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    EnabledRegistry<Graphic>::Remove(this);
    // Marked directly, not through SetLayoutDirty, which skips a graphic that no longer counts as
    // active and enabled; the layout around it would then keep its old arrangement.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("color", color_);
    visitor("raycastTarget", raycastTarget_);
}

}  // namespace engine
