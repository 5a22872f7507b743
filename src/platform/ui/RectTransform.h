#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

// Which properties of a rect transform a layout controller drives (the bit values of the design's engine).
enum class DrivenTransformProperties : int {
    None = 0,
    AnchoredPositionX = 2,
    AnchoredPositionY = 4,
    AnchorMinX = 256,
    AnchorMinY = 512,
    AnchorMaxX = 1024,
    AnchorMaxY = 2048,
    SizeDeltaX = 4096,
    SizeDeltaY = 8192,
    PivotX = 16384,
    PivotY = 32768,
};
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<int>(a) | static_cast<int>(b));
}

// Told when the rect transform on its object changes size (also when a parent's change resizes it).
class IRectSizeListener {
public:
    virtual ~IRectSizeListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

// The 2D layout of a UI object inside its parent's rect. It sits beside the object's Transform and owns the x and y
// of its local position: the anchors pick a sub-rect of the parent's rect, the pivot is placed at the anchors'
// reference point plus `anchoredPosition`, and the size is the anchors' span plus `sizeDelta`. Moving the Transform
// directly moves the anchored position with it; a parent that changes size moves and resizes its children as their
// anchors say.
class RectTransform final : public Component {
    ENGINE_TYPE(RectTransform, Component)

public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& value);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);

    // In local space: the pivot at the origin.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    // Sets the size on one axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rect transform of the component's object, added when it has none yet (UI components need one).
    static RectTransform& On(const Component& component);

    // The parent's rect transform, or null at a UI root.
    RectTransform* parentRect() const;

    // The record a layout controller keeps of what it drives (DrivenRectTransformTracker).
    DrivenTransformProperties drivenProperties() const { return driven_; }

    // Re-applies the parent's rect to this one and its children: the anchored position is kept and the size follows
    // the anchors. The layout pass and every setter call it; callers need it only after re-parenting by hand.
    void Refresh();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override { Refresh(); }
    void AfterFieldsWritten() override;

private:
    friend class DrivenRectTransformTracker;

    // The point of the parent's rect (in the parent's local space) that the anchored position counts from.
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    // The parent's rect, or nothing at a UI root; the ...Within forms take it worked out already.
    std::optional<Rect> ParentRect() const;
    Vector2 ReferenceWithin(const std::optional<Rect>& parent) const;
    Rect RectWithin(const std::optional<Rect>& parent) const;
    void RefreshWithin(const std::optional<Rect>& parent);
    void SetLocalXY(const Vector2& xy);
    void NotifySizeChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // Only the content and copy form of the anchored position; the live value is the Transform's.
    Vector2 anchoredPositionField_;
    Vector2 appliedReference_;
    Vector2 appliedSize_{-1, -1};
    DrivenTransformProperties driven_ = DrivenTransformProperties::None;
    // Counts the size listeners called, so a refresh knows when outside code may have moved its rects.
    static inline uint64_t sizeNotifications_ = 0;
};

template <>
struct EnumNames<RectTransform::Axis> {
    static constexpr EnumValue values[] = {{"Horizontal", 0}, {"Vertical", 1}};
};

}  // namespace engine
