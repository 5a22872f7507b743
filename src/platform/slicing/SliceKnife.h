#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Plane.h"
#include "platform/slicing/SliceableCharacter.h"

namespace engine {

// A blade: it tracks its motion, so the plane it cuts holds its edge (its local forward) and the way it moves, and
// gives each pass through a body a new id, so one pass cuts a body once. After a cut the pieces fly away from the
// blade's owner when UseForce is set.
class SliceKnife : public Behaviour {
    ENGINE_TYPE(SliceKnife, Behaviour)

public:
    virtual bool UseForce() const { return false; }
    virtual Vector3 AdditionalDirectionForce() const { return Vector3::zero(); }
    virtual float Force() const { return 0; }
    virtual Ref<Transform> CharacterTransform() const { return {}; }

    // The id of the pass under way (never 0).
    int PassId() const { return passId_; }
    // Starts a new pass; its id is new among every knife.
    void BeginPass();
    // The plane of the blade's edge and its last motion, through the blade (world space).
    Plane CurrentPlane() const;
    // The owner's push on the pieces of a cut this knife made.
    void PushPieces(const SliceResult& result) const;

protected:
    void LateUpdate() override;

private:
    int passId_ = 0;
    Vector3 lastPosition_;
    Vector3 motion_;
    bool tracked_ = false;
};

// A part of a body that a knife or a projectile asks to cut: the body slicer above it cuts with the knife's pass id.
class PartSliceable : public Behaviour {
    ENGINE_TYPE(PartSliceable, Behaviour)

public:
    // False when refused (disabled, no body, or the body refuses).
    bool Cut(const Plane& plane, SliceKnife* knife);
    Ref<SliceableCharacter> Body() const { return body_; }

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<SliceableCharacter> body_;
};

// A limb's trigger volume: a knife entering it cuts the body along the knife's plane.
class LimbSliceable final : public PartSliceable {
    ENGINE_TYPE(LimbSliceable, PartSliceable)

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace engine
