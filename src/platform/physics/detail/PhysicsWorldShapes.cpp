// Shapes of colliders and bodies: a collider's own shape, and a body's shape made of its solid colliders.
#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/detail/WorldShared.h"

namespace engine::detail {

// Gives the pose through the two out parameters. The collider's local centre goes through the
// whole transform, so scale and rotation move it too: centre (1,0,0) under an unrotated transform
// at (5,0,0) with scale 2 lands at (7,0,0). Mesh and Other have no centre and sit at the
// transform's origin. The casts rely on record.kind matching the collider's real type.
void ShapePose(const ColliderRecord& record, Vector3& position, Quaternion& rotation) {
    const Collider& collider = *record.collider;
    Vector3 center = Vector3::zero();
    switch (record.kind) {
    case ColliderKind::Box: center = static_cast<const BoxCollider&>(collider).center(); break;
    case ColliderKind::Sphere: center = static_cast<const SphereCollider&>(collider).center(); break;
    case ColliderKind::Capsule: center = static_cast<const CapsuleCollider&>(collider).center(); break;
    case ColliderKind::Mesh:
    case ColliderKind::Other: break;
    }
    const Transform& t = collider.transform();
    rotation = t.rotation();
    position = t.TransformPoint(center);
}

// ---- Collider shapes ------------------------------------------------------------------------------------------

bool PhysicsWorld::BuildShape(ColliderRecord& record, bool forBody) {
    Collider& collider = *record.collider;
    Vector3 scale = collider.shapeScale();
    // Scale and purpose are remembered so later code can tell when the shape no longer fits:
    // SyncCollider compares builtScale, RebuildCompound checks builtForBody.
    record.builtScale = scale;
    record.builtForBody = forBody;
    // Cleared even if the build fails below; a failed build shows as a null shape, which makes
    // RebuildCompound try again next time.
    record.shapeDirty = false;
    // The shape goes before its mesh interface, because a triangle mesh shape holds a raw pointer
    // to it.
    record.shape.reset();
    record.meshInterface.reset();
    record.volume = 0;
    switch (record.kind) {
    case ColliderKind::Box: {
        Vector3 half = static_cast<BoxCollider&>(collider).scaledHalfExtents();
        half =
            Vector3(std::max(half.x, kMinDimension), std::max(half.y, kMinDimension), std::max(half.z, kMinDimension));
        // For half extents of 0.5 the margin below is 0.02, the cap; at a smallest half extent of
        // 0.05 it shrinks to 0.005. The cap applies from 0.2 up.
        auto shape = std::make_unique<btBoxShape>(ToBt(half));
        // The margin sits inside the box; keep it small against thin boxes so their faces stay flat.
        shape->setMargin(std::min(0.02f, 0.1f * std::min({half.x, half.y, half.z})));
        record.volume = 8 * half.x * half.y * half.z;
        record.shape = std::move(shape);
        break;
    }
    case ColliderKind::Sphere: {
        // The floor keeps a sphere scaled to nothing from having zero radius and zero volume,
        // which would give it no weight in a body's centre of mass.
        float r = std::max(static_cast<SphereCollider&>(collider).scaledRadius(), kMinDimension);
        record.shape = std::make_unique<btSphereShape>(r);
        record.volume = 4.0f / 3.0f * Mathf::PI * r * r * r;
        break;
    }
    case ColliderKind::Capsule: {
        auto* capsule = static_cast<CapsuleCollider*>(&collider);
        float r = std::max(capsule->scaledRadius(), kMinDimension);
        float half = capsule->scaledHalfSegment();
        // Without a straight part a capsule is just a sphere.
        if (half <= 0) {
            record.shape = std::make_unique<btSphereShape>(r);
        } else if (capsule->direction() == 0) {
            // Bullet's capsule height is the distance between the cap centres, without the caps,
            // hence 2 * half and not the full length.
            record.shape = std::make_unique<btCapsuleShapeX>(r, 2 * half);
        } else if (capsule->direction() == 2) {
            record.shape = std::make_unique<btCapsuleShapeZ>(r, 2 * half);
        } else {
            record.shape = std::make_unique<btCapsuleShape>(r, 2 * half);
        }
        // Cylinder plus the two caps as one sphere: r 0.5 and half 0.5 give about 0.785 + 0.524 =
        // 1.309. With half at 0 only the sphere is left.
        record.volume = Mathf::PI * r * r * (2 * half) + 4.0f / 3.0f * Mathf::PI * r * r * r;
        break;
    }
    case ColliderKind::Mesh: {
        auto* mesh = static_cast<MeshCollider*>(&collider);
        Vector3 signedScale = collider.transform().lossyScale();
        const auto& vertices = mesh->vertices();
        if (vertices.empty()) return false;
        // The bounds start from the first vertex, not from zero, so a mesh lying away from its
        // origin isn't measured as reaching back to it.
        Vector3 low = Vector3::Scale(vertices[0], signedScale), high = low;
        // A body's mesh becomes a hull even when it isn't marked convex, since Bullet's triangle
        // mesh shapes are for static objects only.
        if (mesh->convex() || forBody) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (const Vector3& v : vertices) {
                Vector3 p = Vector3::Scale(v, signedScale);
                low = Vector3::Min(low, p);
                high = Vector3::Max(high, p);
                // False puts off the bounds update, which is done once after the loop instead of
                // for each point.
                hull->addPoint(ToBt(p), false);
            }
            hull->recalcLocalAabb();
            // The hull's margin lies outside it: keep it thin so queries see the authored surface.
            hull->setMargin(0.005f);
            record.shape = std::move(hull);
        } else {
            const auto& triangles = mesh->triangles();
            if (triangles.empty()) return false;
            record.meshVertices.clear();
            for (const Vector3& v : vertices) {
                Vector3 p = Vector3::Scale(v, signedScale);
                low = Vector3::Min(low, p);
                high = Vector3::Max(high, p);
                record.meshVertices.insert(record.meshVertices.end(), {p.x, p.y, p.z});
            }
            // Bullet reads vertices and indices through the pointers set below and makes no copy.
            // Both arrays therefore live in the record and must not be resized while the shape
            // exists.
            record.meshIndices = triangles;
            // A mirroring scale turns the faces inside out; swapping two corners turns them back.
            if (signedScale.x * signedScale.y * signedScale.z < 0)
                for (size_t i = 0; i + 2 < record.meshIndices.size(); i += 3)
                    std::swap(record.meshIndices[i + 1], record.meshIndices[i + 2]);
            btIndexedMesh part;
            part.m_numTriangles = static_cast<int>(record.meshIndices.size() / 3);
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(record.meshIndices.data());
            part.m_triangleIndexStride = 3 * sizeof(int);
            part.m_numVertices = static_cast<int>(vertices.size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(record.meshVertices.data());
            part.m_vertexStride = 3 * sizeof(btScalar);
            record.meshInterface = std::make_unique<btTriangleIndexVertexArray>();
            record.meshInterface->addIndexedMesh(part, PHY_INTEGER);
            record.shape = std::make_unique<btBvhTriangleMeshShape>(record.meshInterface.get(), true);
        }
        Vector3 size = high - low;
        // The mesh's weight is the volume of its scaled bounding box, not of the mesh itself. The
        // floor keeps flat meshes above zero: a 2 by 0 by 3 sheet counts as 2 * 0.0001 * 3 =
        // 0.0006.
        record.volume =
            std::max(size.x, kMinDimension) * std::max(size.y, kMinDimension) * std::max(size.z, kMinDimension);
        break;
    }
    case ColliderKind::Other:
        return false;
    }
    // The shape keeps the record's address, so the record must stay where it is as long as the
    // shape lives.
    record.shape->setUserPointer(&record);
    return true;
}

// ---- Bodies ---------------------------------------------------------------------------------------------------

Vector3 PhysicsWorld::BodyPosition(const BodyRecord& b) const {
    // Bullet places a body at its centre of mass, while the scene places it at its transform's
    // origin.
    const btTransform& t = b.rb->getWorldTransform();
    // The rotation costs more than everything else here, and most bodies turn about their own origin.
    const Vector3& c = b.centerOfMass;
    if (c.x == 0 && c.y == 0 && c.z == 0) return FromBt(t.getOrigin());
    // With the centre of mass at (1,0,0) and a quarter turn about z, the offset becomes (0,1,0),
    // so a Bullet origin of (5,0,0) means a body position of (5,-1,0).
    return FromBt(t.getOrigin()) - FromBt(t.getRotation()) * b.centerOfMass;
}

Quaternion PhysicsWorld::BodyRotation(const BodyRecord& b) const {
    return FromBt(b.rb->getWorldTransform().getRotation()).normalized();
}

// The inverse of BodyPosition. The motion state is set as well, because Bullet takes a kinematic
// body's pose from there. Velocities are left alone.
void PhysicsWorld::TeleportBody(BodyRecord& b, const Vector3& position, const Quaternion& rotation) {
    btTransform pose(ToBt(rotation), ToBt(position + rotation * b.centerOfMass));
    b.rb->setWorldTransform(pose);
    b.rb->setInterpolationWorldTransform(pose);
    if (b.motion) b.motion->setWorldTransform(pose);
    // Only a body in the world has a broadphase handle to update.
    if (b.rb->getBroadphaseHandle()) world_->updateSingleAabb(b.rb.get());
}

// The flag doubles as membership of reshape_, so a body is listed once however many of its
// colliders change. Sync works the list off.
void PhysicsWorld::MarkShapeDirty(BodyRecord& b) {
    if (b.compoundDirty) return;
    b.compoundDirty = true;
    reshape_.push_back(&b);
}

// Collects the usable solid colliders, derives centre of mass and inertia from their volumes, then
// swaps the new shape into the Bullet body while keeping its pose and velocity.
void PhysicsWorld::RebuildCompound(BodyRecord& b) {
    b.compoundDirty = false;
    const Transform& t = b.body->transform();
    Vector3 bodyPosition = t.position();
    Quaternion bodyRotation = t.rotation();
    Quaternion inverse = Quaternion::Inverse(bodyRotation);

    // A fixed order makes the children and the rounding of the sums independent of the order in
    // which colliders were added.
    std::sort(b.solids.begin(), b.solids.end(), [](auto* x, auto* y) { return x->id < y->id; });
    std::vector<std::unique_ptr<btCollisionShape>> retired;  // the old shape may still point at them
    std::vector<ColliderRecord*> children;
    float totalVolume = 0;
    Vector3 weighted = Vector3::zero();
    b.layers = 0;
    for (ColliderRecord* c : b.solids) {
        c->layer = c->collider->sceneObject().layer();
        if (!c->shape || c->shapeDirty || !c->builtForBody) {
            retired.push_back(std::move(c->shape));
            // A collider without a usable shape adds no volume, layer or child.
            if (!BuildShape(*c, true)) continue;
        }
        Vector3 position;
        Quaternion rotation;
        ShapePose(*c, position, rotation);
        c->localPosition = inverse * (position - bodyPosition);
        c->localRotation = (inverse * rotation).normalized();
        children.push_back(c);
        totalVolume += c->volume;
        weighted += c->localPosition * c->volume;
        b.layers |= 1u << c->layer;
    }
    // Volumes 3 and 1 at x = 0 and x = 4 put the centre at x = 1.
    b.centerOfMass = totalVolume > 0 ? weighted / totalVolume : Vector3::zero();
    // One collider at the body's origin is the body's shape itself: Bullet's compound would only wrap it.
    bool direct = children.size() == 1 && Near(children[0]->localPosition, Vector3::zero(), 1e-6f) &&
                  Near(children[0]->localRotation, Quaternion::identity(), 1e-7f);
    // The collider's shape is centred on the body's origin, so the two origins must coincide
    // exactly.
    if (direct) b.centerOfMass = Vector3::zero();

    // Inertia of the parts about the centre of mass, per unit of mass (diagonal in the body frame).
    Vector3 inertia = Vector3::zero();
    auto compound = std::make_unique<btCompoundShape>();
    for (ColliderRecord* c : children) {
        Vector3 offset = direct ? Vector3::zero() : c->localPosition - b.centerOfMass;
        if (!direct) compound->addChildShape(btTransform(ToBt(c->localRotation), ToBt(offset)), c->shape.get());
        float share = totalVolume > 0 ? c->volume / totalVolume : 1.0f / children.size();
        btVector3 local;
        c->shape->calculateLocalInertia(share, local);
        btMatrix3x3 r(ToBt(c->localRotation));
        for (int k = 0; k < 3; ++k) {
            float value = 0;
            // Diagonal of the part's inertia turned into the body frame; the off-diagonal terms
            // are dropped.
            for (int j = 0; j < 3; ++j) value += r[k][j] * r[k][j] * local[j];
            // Squared distance from axis k, for the parallel axis theorem. In the example above,
            // offsets -1 and 3 with shares 0.75 and 0.25 add 0.75 + 2.25 = 3 about y and nothing
            // about x.
            float d2 = offset.sqrMagnitude() - offset[k] * offset[k];
            inertia[k] += value + share * d2;
        }
    }
    if (children.empty()) inertia = Vector3::one() * 0.1f;
    // Bullet takes a zero inertia as an axis that can't turn, hence the floor.
    b.inertia = Vector3(std::max(inertia.x, 1e-6f), std::max(inertia.y, 1e-6f), std::max(inertia.z, 1e-6f));

    btCollisionShape* shape = children.empty() ? static_cast<btCollisionShape*>(&emptyShape_)
                              : direct         ? children[0]->shape.get()
                                               : compound.get();
    btVector3 linear = b.rb->getLinearVelocity(), angular = b.rb->getAngularVelocity();
    // Taken out during the swap so that no contacts or bounds of the old shape stay behind.
    if (b.inWorld) world_->removeRigidBody(b.rb.get());
    b.rb->setCollisionShape(shape);
    // Locals are destroyed in reverse order, so the old compound goes before the retired shapes it
    // points at.
    auto oldCompound = std::move(b.compound);
    b.compound = std::move(compound);
    b.children = std::move(children);
    // Needs the new centre of mass: the body stays in place while its Bullet origin moves.
    TeleportBody(b, bodyPosition, bodyRotation);
    ApplyBodySettings(b);
    b.rb->setLinearVelocity(linear);
    b.rb->setAngularVelocity(angular);
    if (b.inWorld) world_->addRigidBody(b.rb.get());
    // Applied again because Bullet's addRigidBody can set the world's gravity on the body.
    ApplyBodySettings(b);
    // The joints on this body are built again against its new centre of mass; their frames stay.
    DropJointsOf(b, true);
}

}  // namespace engine::detail
