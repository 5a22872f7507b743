/*
 * Keeps a node's local position, rotation and scale as the source of truth and derives its world
 * values from them on demand. Setters, world ones included, end in a local value and mark the
 * whole subtree stale; a later world read recomputes what it needs, going up through the parents
 * first. Changes of parent and sibling order are handed to the scene.
 */
#include "platform/core/Transform.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool keepWorld) {
    Engine::Instance().scene().Reparent(*this, parent, keepWorld);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

int Transform::GetSiblingIndex() const { return Engine::Instance().scene().GetSiblingIndex(*this); }

void Transform::SetSiblingIndex(int index) { Engine::Instance().scene().SetSiblingIndex(*this, index); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Takes the first child with a matching name at each level, active or not, and never backtracks:
// with two children "Arm" of which only the second has a "Hand", "Arm/Hand" finds nothing. A
// trailing '/' is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (current && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->sceneObject().name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path leaves current at this object, which counts as not found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

void Transform::DetachChildren() {
    // Loops over a copy, because reparenting a child removes it from children_.
    for (Transform* child : std::vector<Transform*>(children_)) child->SetParent(nullptr, true);
}

// ---- Local values ---------------------------------------------------------------------------------------------

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Rotate multiplies onto the stored rotation, so without normalizing, rounding errors would
    // build up in its length.
    localRotation_ = rotation.normalized();
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    Invalidate();
}

// Writes both values before a single Invalidate, which saves a second walk over the subtree.
void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    localPosition_ = position;
    localRotation_ = rotation.normalized();
    Invalidate();
}

// ---- World values ---------------------------------------------------------------------------------------------

void Transform::UpdateWorld() const {
    if (!worldDirty_) return;
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Asking the parent brings its stale ancestors up to date first, so a transform with
        // current world values has current ancestors too. With a parent at (10, 0, 0) and scale 2,
        // local (1, 0, 0) lands at world (12, 0, 0).
        localToWorld_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = (parent_->rotation() * localRotation_).normalized();
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
    // The inverse is only marked stale here and computed when worldToLocalMatrix is next called.
    inverseDirty_ = true;
}

// The reference points into the cache, so its contents change with a later recomputation; copy the
// matrix to keep an old pose.
const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    UpdateWorld();
    if (inverseDirty_) {
        worldToLocal_ = localToWorld_.inverse();
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return m.MultiplyPoint3x4(Vector3::zero());
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

// Either order gives the same pose, since both setters convert through the parent's values and not
// this transform's own.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

Vector3 Transform::lossyScale() const {
    // Undo the world rotation; what is left on the diagonal is the scale.
    Matrix4x4 unrotated = Matrix4x4::Rotate(Quaternion::Inverse(rotation())) * localToWorldMatrix();
    // Indices 0, 5 and 10 are the diagonal. Skew, as from a rotated child under an unevenly scaled
    // parent, sits off the diagonal and is dropped.
    return Vector3(unrotated.m[0], unrotated.m[5], unrotated.m[10]);
}

void Transform::Invalidate() {
    // Every descendant moves with this transform and must report the change too.
    if (!hasChanged_ && watcher_) watcher_->Changed(*this);
    // Set after the watcher test, which needs the old value: the watcher hears once, then nothing
    // until a reader clears the flag.
    hasChanged_ = true;
    worldDirty_ = true;
    inverseDirty_ = true;
    // Goes on even below transforms already stale, since a reader may have cleared hasChanged on a
    // descendant without reading its world values.
    for (Transform* child : children_) child->Invalidate();
}

// ---- Motion ---------------------------------------------------------------------------------------------------

void Transform::Translate(const Vector3& translation, Space space) {
    // Self space turns the offset but does not scale it: (0, 0, 1) moves one world unit even at
    // scale 3.
    SetPosition(position() + (space == Space::World ? translation : TransformDirection(translation)));
}

void Transform::Rotate(const Vector3& eulers, Space space) {
    Quaternion delta = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * delta);
    else SetRotation(delta * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
    if (space == Space::Self) SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion delta = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the point: half a turn about y around the origin takes (1, 0, 0) to
    // (-1, 0, 0). The rotation below then turns the object by the same amount.
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    // Within 0.00001 units of the target there is no usable direction, so the rotation stays.
    if (direction.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    // Only local values are visited, as world values follow from them. Writes made here bypass the
    // setters, so AfterFieldsWritten does the invalidating.
    visitor("localPosition", localPosition_);
    visitor("localRotation", localRotation_);
    visitor("localScale", localScale_);
}

}  // namespace engine
