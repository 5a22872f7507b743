/*
 * Holds triangle geometry for collision and answers bounds and closest-point questions about it.
 * Geometry arrives through SetGeometry, from a shared mesh or from content, and passes the same
 * index check on each route before it is used. The collider keeps its own copy of the vertices and
 * indices, in local space, and the two queries apply the transform when asked. Without vertices
 * both fall back to the object's position.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include <string>

#include "platform/core/FieldErrors.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"

namespace engine {

namespace {

// The rule of the geometry, for SetGeometry and content alike: Bullet reads every index unchecked.
std::string GeometryProblem(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
    // Seven indices leave a remainder of 1 and are refused. An empty list passes, so clearing the
    // geometry is valid, and so are vertices without triangles.
    if (triangles.size() % 3 != 0)
        return std::to_string(triangles.size()) + " triangle indices is not a multiple of three";
    for (int index : triangles)
        if (index < 0 || index >= static_cast<int>(vertices.size()))
            return "triangle index " + std::to_string(index) + " is outside the " + std::to_string(vertices.size()) +
                   " vertices";
    return {};
}

}  // namespace

void MeshCollider::SetConvex(bool convex) {
    // Setting the same value again must not cost a new shape.
    if (convex == convex_) return;
    convex_ = convex;
    ShapeChanged();
}

void MeshCollider::SetGeometry(std::vector<Vector3> vertices, std::vector<int> triangles) {
    // The check comes before either move, so refused input leaves both old lists intact and still
    // matching each other.
    if (std::string problem = GeometryProblem(vertices, triangles); !problem.empty()) {
        FieldErrors::Report(*this, "triangles", problem);
        return;
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ShapeChanged();
}

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    sharedMesh_ = mesh;
    // The lists are copied, so later edits of the mesh do not reach the collider until this is
    // called again. A null mesh clears the geometry.
    if (Mesh* m = mesh.Get())
        SetGeometry(m->vertices(), m->triangles());
    else
        SetGeometry({}, {});
}

void MeshCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    visitor("convex", convex_);
    visitor("vertices", vertices_);
    visitor("triangles", triangles_);
    visitor("sharedMesh", sharedMesh_);
}

void MeshCollider::AfterFieldsWritten() {
    // Geometry written out in the content wins; the shared mesh is consulted only when both lists
    // are empty. Its copy then goes through the check below like any other.
    if (vertices_.empty() && triangles_.empty()) {
        if (Mesh* mesh = sharedMesh_.Get()) {
            vertices_ = mesh->vertices();
            triangles_ = mesh->triangles();
        }
    }
    if (std::string problem = GeometryProblem(vertices_, triangles_); !problem.empty()) {
        FieldErrors::Report(*this, "triangles", problem);
        vertices_.clear();
        triangles_.clear();
    }
    Collider::AfterFieldsWritten();
}

Bounds MeshCollider::ComputeBounds() const {
    if (vertices_.empty()) return Bounds(transform().position(), Vector3::zero());
    const Matrix4x4& m = transform().localToWorldMatrix();
    // The box starts at the first vertex, not at the world's origin, which would otherwise be
    // enclosed too. Transforming each vertex keeps the box tight around a rotated mesh.
    Bounds b(m.MultiplyPoint3x4(vertices_[0]), Vector3::zero());
    for (const Vector3& v : vertices_) b.Encapsulate(m.MultiplyPoint3x4(v));
    return b;
}

Vector3 MeshCollider::ComputeClosestPoint(const Vector3& position) const {
    if (vertices_.empty()) return transform().position();
    // Only a convex shape has an inside; for a triangle mesh the box around it stands in.
    if (!convex_) return bounds().ClosestPoint(position);
    const Transform& t = transform();
    Vector3 scale = t.lossyScale();
    btConvexHullShape hull;
    for (const Vector3& v : vertices_) {
        // A btTransform is used here for rotation and position only, so scale goes into the
        // points: vertex (1, 0, 0) at scale 2 is added as (2, 0, 0). Passing false puts off the
        // bounding box until all points are in, instead of recomputing it for each one.
        Vector3 p = Vector3::Scale(v, scale);
        hull.addPoint(btVector3(p.x, p.y, p.z), false);
    }
    hull.recalcLocalAabb();
    // A margin would push the hull's surface outwards and shift the answer by that much. The query
    // position becomes a sphere of radius 0 for the same reason.
    hull.setMargin(0);
    btSphereShape point(0);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector gjk(&hull, &point, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    Vector3 origin = t.position();
    Quaternion r = t.rotation();
    input.m_transformA = btTransform(btQuaternion(r.x, r.y, r.z, r.w), btVector3(origin.x, origin.y, origin.z));
    input.m_transformB = btTransform(btQuaternion::getIdentity(), btVector3(position.x, position.y, position.z));
    btPointCollector result;
    gjk.getClosestPoints(input, result, nullptr);
    // No separation means the position is inside or touching, and then it is its own closest
    // point.
    if (!result.m_hasResult || result.m_distance <= 0) return position;
    // Bullet reports the point on the second shape, the sphere, and a normal from there towards
    // the hull. For a cube reaching x = 1 and a position of (3, 0, 0), the normal is (-1, 0, 0)
    // and the distance 2, giving (1, 0, 0).
    btVector3 onHull = result.m_pointInWorld + result.m_normalOnBInWorld * result.m_distance;
    return Vector3(onHull.x(), onHull.y(), onHull.z());
}

}  // namespace engine
