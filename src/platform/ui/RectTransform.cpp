#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace engine {

void RectTransform::SetAnchorMin(const Vector2& value) {
    if (value == anchorMin_) return;
    anchorMin_ = value;
    Refresh();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    if (value == anchorMax_) return;
    anchorMax_ = value;
    Refresh();
}

void RectTransform::SetPivot(const Vector2& value) {
    if (value == pivot_) return;
    // The rect stays where it is; the anchored position names the new pivot's place.
    const Vector2 size = rect().size();
    const Vector2 shift = Vector2::Scale(value - pivot_, size);
    pivot_ = value;
    SetLocalXY(anchoredPosition() + appliedReference_ + shift);
    Refresh();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    if (value == sizeDelta_) return;
    sizeDelta_ = value;
    Refresh();
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& local = transform().localPosition();
    return Vector2(local.x, local.y) - appliedReference_;
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    Refresh();
    SetLocalXY(AnchorReference() + value);
}

Rect RectTransform::rect() const {
    return RectWithin(ParentRect());
}

Rect RectTransform::RectWithin(const std::optional<Rect>& parent) const {
    const Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, parent ? parent->size() : Vector2::zero()) + sizeDelta_;
    return Rect(Vector2(-pivot_.x * size.x, -pivot_.y * size.y), size);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = rect();
    corners = {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
               Vector3(r.xMax(), r.yMin(), 0)};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    for (Vector3& c : corners) c = transform().TransformPoint(c);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    delta[i] = size - (anchorMax_[i] - anchorMin_[i]) * ParentSize()[i];
    SetSizeDelta(delta);
}

RectTransform& RectTransform::On(const Component& component) {
    if (auto* rect = component.GetComponent<RectTransform>()) return *rect;
    return *component.sceneObject().AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->sceneObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    const std::optional<Rect> parent = ParentRect();
    return parent ? parent->size() : Vector2::zero();
}

std::optional<Rect> RectTransform::ParentRect() const {
    RectTransform* parent = parentRect();
    if (!parent) return std::nullopt;
    return parent->rect();
}

Vector2 RectTransform::AnchorReference() const {
    return ReferenceWithin(ParentRect());
}

Vector2 RectTransform::ReferenceWithin(const std::optional<Rect>& parent) const {
    if (!parent) return Vector2::zero();
    const Rect& p = *parent;
    const Vector2 anchorMinPoint = p.min() + Vector2::Scale(anchorMin_, p.size());
    const Vector2 anchorMaxPoint = p.min() + Vector2::Scale(anchorMax_, p.size());
    return anchorMinPoint + Vector2::Scale(anchorMaxPoint - anchorMinPoint, pivot_);
}

void RectTransform::SetLocalXY(const Vector2& xy) {
    const Vector3& local = transform().localPosition();
    if (local.x != xy.x || local.y != xy.y) transform().SetLocalPosition(Vector3(xy.x, xy.y, local.z));
}

void RectTransform::Refresh() {
    RefreshWithin(ParentRect());
}

// The layout pass refreshes whole canvases every frame, so each rect is worked out once from its parent's instead
// of walking up the hierarchy again. Only a size listener runs outside code here; after one has run, the rect is
// read afresh, since the listener may have changed any of them.
void RectTransform::RefreshWithin(const std::optional<Rect>& parent) {
    const uint64_t notifiedBefore = sizeNotifications_;
    const Vector2 reference = ReferenceWithin(parent);
    if (!(reference == appliedReference_)) {
        const Vector2 kept = anchoredPosition();
        appliedReference_ = reference;
        SetLocalXY(reference + kept);
    }
    const Rect own = RectWithin(parent);
    if (!(own.size() == appliedSize_)) {
        appliedSize_ = own.size();
        NotifySizeChanged();
    }
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        auto* child = t.GetChild(i)->sceneObject().GetComponent<RectTransform>();
        if (!child) continue;
        if (sizeNotifications_ == notifiedBefore) child->RefreshWithin(own);
        else child->Refresh();
    }
}

void RectTransform::NotifySizeChanged() {
    SceneObject& object = sceneObject();
    if (!object.activeInHierarchy()) return;
    for (auto* listener : object.GetComponents<IRectSizeListener>()) {
        if (auto* component = dynamic_cast<Component*>(listener); component && !component->enabled()) continue;
        ++sizeNotifications_;
        listener->OnRectTransformDimensionsChange();
    }
}

void RectTransform::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    anchoredPositionField_ = anchoredPosition();
    visitor("anchorMin", anchorMin_);
    visitor("anchorMax", anchorMax_);
    visitor("pivot", pivot_);
    visitor("sizeDelta", sizeDelta_);
    visitor("anchoredPosition", anchoredPositionField_);
}

void RectTransform::AfterFieldsWritten() {
    const auto finite = [&](const char* field, Vector2& value, const Vector2& fallback) {
        if (std::isfinite(value.x) && std::isfinite(value.y)) return;
        Debug::LogError("RectTransform on '" + sceneObject().name() + "': " + field + " must be finite; reset");
        value = fallback;
    };
    finite("anchorMin", anchorMin_, Vector2(0.5f, 0.5f));
    finite("anchorMax", anchorMax_, Vector2(0.5f, 0.5f));
    finite("pivot", pivot_, Vector2(0.5f, 0.5f));
    finite("sizeDelta", sizeDelta_, Vector2(100, 100));
    finite("anchoredPosition", anchoredPositionField_, Vector2::zero());
    appliedReference_ = AnchorReference();
    SetLocalXY(appliedReference_ + anchoredPositionField_);
    Refresh();
}

}  // namespace engine
