/*
 * Turns a blade's movement into a cut and a push on the pieces. Each late update records the
 * blade's last displacement, from which the cut plane is built when a limb's trigger is entered.
 * The request goes through the part to its body, and the push happens later, in the result
 * callback.
 */
#include "platform/slicing/SliceKnife.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace engine {

namespace {
int lastPassId = 0;
}  // namespace

void SliceKnife::BeginPass() {
    if (++lastPassId <= 0) lastPassId = 1;
    passId_ = lastPassId;
}

void SliceKnife::LateUpdate() {
    const Vector3 position = transform().position();
    // Keeps the last nonzero step while the blade rests; the first update has no earlier position
    // to compare.
    if (tracked_ && position != lastPosition_) motion_ = position - lastPosition_;
    lastPosition_ = position;
    tracked_ = true;
}

Plane SliceKnife::CurrentPlane() const {
    const Vector3 normal = Vector3::Cross(transform().forward(), motion_).normalized();
    return Plane(normal == Vector3::zero() ? transform().right() : normal, transform().position());
}

void SliceKnife::PushPieces(const SliceResult& result) const {
    const Ref<Transform> owner = CharacterTransform();
    if (!result.cut || !UseForce() || !owner) return;
    const Vector3 extra = AdditionalDirectionForce();
    for (const Ref<Rigidbody>& body : {result.negativeBody, result.positiveBody}) {
        if (!body) continue;
        Vector3 away = (body->position() - owner->position()).normalized();
        // Flattened after normalizing: a direction (0.6, 0.8, 0) pushes sideways by 0.6, and lift
        // comes from extra.y alone.
        away.y = 0;
        body->AddForce(Force() * (away * (1 + extra.z) + Vector3::up() * extra.y), ForceMode::Impulse);
    }
}

void PartSliceable::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_body", body_);
}

bool PartSliceable::Cut(const Plane& plane, SliceKnife* knife) {
    if (!enabled() || !body_) return false;
    // The callback runs later, so it holds a Ref and tests it again.
    const Ref<SliceKnife> pusher(knife);
    return body_->Slice(plane, knife ? knife->PassId() : 0, [pusher](const SliceResult& result) {
        if (pusher) pusher->PushPieces(result);
    });
}

void LimbSliceable::OnTriggerEnter(Collider& other) {
    auto* knife = other.GetComponentInParent<SliceKnife>();
    if (!knife || !knife->isActiveAndEnabled()) return;
    if (knife->PassId() == 0) knife->BeginPass();
    Cut(knife->CurrentPlane(), knife);
}

}  // namespace engine
