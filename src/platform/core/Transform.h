#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform;

// A service told when a transform it watches starts reporting a change (hasChanged turns true) or its object's
// layer changes, so it keeps a list of what changed instead of scanning everything it holds.
class TransformWatcher {
public:
    virtual void Changed(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;
};

// Position, rotation and scale of a scene object, relative to its parent, with the world values derived on demand.
class Transform final : public Component {
    ENGINE_TYPE(Transform, Component)

public:
    Transform() = default;

    // Hierarchy
    Transform* parent() const { return parent_; }
    // keepWorld: the world position, rotation and scale stay as they are; otherwise the local values do.
    void SetParent(Transform* parent, bool keepWorld = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    // Local values
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // World values
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The world scale as far as a scale can describe it (exact without skew).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    // Each setter turns from the unturned pose (as the game expects), so the direction reads back as set; composing
    // with the current rotation would not. A zero direction has no meaning: the rotation stays as it is, as with
    // LookAt at the object's own position.
    void SetForward(const Vector3& forward) {
        if (HasDirection(forward)) SetRotation(Quaternion::LookRotation(forward));
    }
    void SetUp(const Vector3& up) {
        if (HasDirection(up)) SetRotation(Quaternion::FromToRotation(Vector3::up(), up));
    }
    void SetRight(const Vector3& right) {
        if (HasDirection(right)) SetRotation(Quaternion::FromToRotation(Vector3::right(), right));
    }

    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;

    // Points carry position, rotation and scale; directions only rotation; vectors rotation and scale.
    Vector3 TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(const Vector3& point) const {
        return worldToLocalMatrix().MultiplyPoint3x4(point);
    }
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const {
        return Quaternion::Inverse(rotation()) * direction;
    }
    Vector3 TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(const Vector3& vector) const {
        return worldToLocalMatrix().MultiplyVector(vector);
    }

    // Motion
    void Translate(const Vector3& translation, Space space = Space::Self);
    void Rotate(const Vector3& eulers, Space space = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());

    // Set by every change of this transform or of an ancestor; the reader clears it (physics sync uses it).
    bool hasChanged() const { return hasChanged_; }
    void SetHasChanged(bool changed) { hasChanged_ = changed; }
    TransformWatcher* watcher() const { return watcher_; }
    void SetWatcher(TransformWatcher* watcher) { watcher_ = watcher; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void AfterFieldsWritten() override { Invalidate(); }

private:
    friend class Scene;
    friend class SceneObject;

    void Invalidate();
    void UpdateWorld() const;
    static bool HasDirection(const Vector3& v) { return v.normalized().sqrMagnitude() > 0; }

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();

    // World values cached until this transform or an ancestor changes.
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
    mutable Quaternion worldRotation_;
    bool hasChanged_ = true;
    TransformWatcher* watcher_ = nullptr;
};

}  // namespace engine
