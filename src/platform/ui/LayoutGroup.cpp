#include "platform/ui/LayoutGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/LayoutRebuilder.h"

namespace engine {

void LayoutGroup::SetPadding(const RectOffset& padding) {
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    SetDirty();
}

void LayoutGroup::OnDisable() {
    tracker_.Clear();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

RectTransform& LayoutGroup::rectTransform() const {
    return RectTransform::On(*this);
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        SceneObject& child = t.GetChild(i)->sceneObject();
        auto* rect = child.GetComponent<RectTransform>();
        if (!rect || !child.activeInHierarchy()) continue;
        bool ignored = false;
        for (ILayoutIgnorer* ignorer : child.GetComponents<ILayoutIgnorer>()) {
            auto* component = dynamic_cast<Component*>(ignorer);
            ignored = ignored || ((!component || component->enabled()) && ignorer->ignoreLayout());
        }
        if (!ignored) out.push_back(rect);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float surplus = rectTransform().rect().size()[axis] - (requiredSpaceWithoutPadding + padding);
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    tracker_.Add(child,
                 (axis == 0 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                            : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY) |
                     DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMinY |
                     DrivenTransformProperties::AnchorMaxX | DrivenTransformProperties::AnchorMaxY);
    child.SetAnchorMin(Vector2::up());
    child.SetAnchorMax(Vector2::up());
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    tracker_.Add(child, (axis == 0 ? DrivenTransformProperties::AnchoredPositionX
                                   : DrivenTransformProperties::AnchoredPositionY) |
                            DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMinY |
                            DrivenTransformProperties::AnchorMaxX | DrivenTransformProperties::AnchorMaxY);
    child.SetAnchorMin(Vector2::up());
    child.SetAnchorMax(Vector2::up());
    const float size = child.rect().size()[axis];
    Vector2 anchored = child.anchoredPosition();
    anchored[axis] = axis == 0 ? position + size * child.pivot().x : -position - size * (1 - child.pivot().y);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("padding", padding_);
    visitor("childAlignment", childAlignment_);
}

}  // namespace engine
