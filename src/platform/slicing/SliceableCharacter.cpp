/*
 * Replaces a body by two pruned copies of itself, one for each side of a plane. A request only
 * sets a marker and posts the work; delivery clears the marker, lets the subclass choose the
 * plane, splits, and then reports to the hook and the callback in that order. The split computes
 * the mesh cuts before it creates any object, so a plane that cuts no mesh leaves the scene
 * objects as they were. After that it pairs the renderers of the original and the copies by index,
 * prunes the physics of each copy and retires the original.
 */
#include "platform/slicing/SliceableCharacter.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace engine {

namespace {

// The world plane in the transform's space: three of its points carried over keep its side for any affine placement
// that does not mirror.
Plane LocalPlane(const Transform& transform, const Plane& world) {
    const Vector3 point = world.ClosestPointOnPlane(Vector3::zero());
    // Both u and v lie in the plane, and u cross v gives back the normal. With the normal (1, 0,
    // 0), u is (0, 0, 1) and v is (0, -1, 0). The order of the three points therefore carries the
    // facing, and swapping two of them would exchange the negative and positive sides.
    Vector3 u = Vector3::Cross(world.normal, Vector3::up());
    // A normal along the up axis makes the first cross product vanish, so another axis is used.
    if (u.sqrMagnitude() < 1e-6f) u = Vector3::Cross(world.normal, Vector3::right());
    u = u.normalized();
    const Vector3 v = Vector3::Cross(world.normal, u);
    return Plane(transform.InverseTransformPoint(point), transform.InverseTransformPoint(point + u),
                 transform.InverseTransformPoint(point + v));
}

// The mesh a renderer draws (its filter's for a plain one), null when none.
Ref<Mesh> DrawnMesh(const Renderer& renderer) {
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) return skinned->sharedMesh();
    if (!dynamic_cast<const MeshRenderer*>(&renderer)) return {};
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : Ref<Mesh>();
}

// The renderer's object holds the cut mesh from now on.
void HoldCutMesh(Renderer& renderer, Ref<Mesh> mesh) {
    SceneObject& object = renderer.sceneObject();
    CutMesh* holder = object.GetComponent<CutMesh>();
    if (!holder) holder = object.AddComponent<CutMesh>();
    holder->mesh = std::move(mesh);
}

// Draws a mesh made by a cut, which the renderer's object holds.
void SetDrawnMesh(Renderer& renderer, Ref<Mesh> mesh) {
    // The holder gets its own reference first, because the branches below move `mesh` away.
    HoldCutMesh(renderer, mesh);
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) {
        skinned->SetSharedMesh(std::move(mesh));
    } else if (MeshFilter* filter = renderer.GetComponent<MeshFilter>()) {
        filter->SetSharedMesh(std::move(mesh));
    }
}

std::vector<SliceEdge> Edges(const MeshCutSide& side) {
    std::vector<SliceEdge> edges;
    for (const MeshCutSide::Loop& loop : side.loops) {
        SliceEdge& edge = edges.emplace_back();
        // A loop with first 8 and count 4 copies vertices 8 to 11; attributes the mesh lacks stay
        // empty in the edge.
        for (int i = loop.first; i < loop.first + loop.count; ++i) {
            const auto at = static_cast<size_t>(i);
            edge.vertices.push_back(side.vertices[at]);
            if (!side.normals.empty()) edge.normals.push_back(side.normals[at]);
            if (!side.boneWeights.empty()) edge.boneWeights.push_back(side.boneWeights[at]);
        }
    }
    return edges;
}

// One copy's share of the body: what lies on the other side of the plane goes.
Ref<Rigidbody> KeepSide(SceneObject& copy, const Plane& plane, bool positive) {
    // The plane is in world space, so this relies on the copies standing where the original stood.
    // Both copies apply the same test with opposite `positive`, so a point is kept by exactly one
    // of them.
    const auto onSide = [&](const Vector3& point) { return plane.GetSide(point) == positive; };
    for (SlicePending* marker : copy.GetComponentsInChildren<SlicePending>(true)) {
        // The original's marker may still await its deferred destroy when the copies are made, so
        // they can carry one too. Without this a piece would refuse its own next cut.
        marker->done = true;
        Destroy(marker);
    }
    Ref<Rigidbody> root;
    std::vector<Rigidbody*> dropped;
    for (Rigidbody* body : copy.GetComponentsInChildren<Rigidbody>(true)) {
        if (onSide(body->position())) {
            if (!root) root = body;
        } else {
            dropped.push_back(body);
        }
    }
    const auto isDropped = [&](const Rigidbody* body) {
        return std::find(dropped.begin(), dropped.end(), body) != dropped.end();
    };
    // A joint between a kept and a dropped body goes in both copies, since each copy drops one of
    // its ends. A joint with no connected body depends on its own body alone.
    for (Joint* joint : copy.GetComponentsInChildren<Joint>(true)) {
        const Rigidbody* own = joint->GetComponent<Rigidbody>();
        if (isDropped(own) || isDropped(joint->connectedBody())) Destroy(joint);
    }
    for (Collider* collider : copy.GetComponentsInChildren<Collider>(true)) {
        // A collider stays only if its bounds centre is on this side and the rigid body on its own
        // object, if there is one, was not dropped.
        if (!onSide(collider->bounds().center) || isDropped(collider->GetComponent<Rigidbody>())) Destroy(collider);
    }
    for (Rigidbody* body : dropped) Destroy(body);
    return root;
}

}  // namespace

void CutMesh::OnDestroy() {
    // Null once the mesh was handed to a copy, which then owns its destruction.
    if (mesh) Destroy(mesh);
}

bool SliceableCharacter::IsSlicePending() const {
    const SlicePending* marker = GetComponent<SlicePending>();
    return marker && !marker->done;
}

bool SliceableCharacter::Slice(const Plane& plane, int sliceId, Callback callback) {
    (void)sliceId;
    if (IsSlicePending()) return false;
    // Added before posting, so a second request made before delivery is refused.
    sceneObject().AddComponent<SlicePending>();
    Engine::Instance().Post([body = Ref<SliceableCharacter>(this), plane, callback = std::move(callback)] {
        Deliver(body, plane, callback);
    });
    return true;
}

void SliceableCharacter::Deliver(const Ref<SliceableCharacter>& body, const Plane& plane, const Callback& callback) {
    // The body went, or is going, before its cut came due.
    if (!body || body->IsDestroyRequested() || body->sceneObject().IsDestroyRequested()) return;
    if (SlicePending* marker = body->GetComponent<SlicePending>()) {
        marker->done = true;
        Destroy(marker);
    }
    SliceResult result;
    // Without a request the result stays at `cut` false, and the hook and the callback still
    // receive it.
    if (std::optional<SliceRequest> request = body->PrepareData(plane)) result = body->Split(*request);
    if (!body) return;
    body->OnSliceFinished(result);
    if (callback) callback(result);
}

SliceResult SliceableCharacter::Split(const SliceRequest& request) {
    SceneObject& original = sceneObject();
    const std::vector<Renderer*> renderers = original.GetComponentsInChildren<Renderer>(true);
    // Parallel to `renderers`; an entry without a mesh keeps `cut` false and is later treated as
    // whole.
    std::vector<MeshCut> cuts(renderers.size());
    MeshSlicer slicer;
    bool any = false;
    for (size_t i = 0; i < renderers.size(); ++i) {
        const Ref<Mesh> mesh = DrawnMesh(*renderers[i]);
        if (!mesh) continue;
        const Plane local = LocalPlane(renderers[i]->transform(), request.plane);
        if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderers[i])) {
            // `|=` evaluates the cut even when `any` is already true, so later renderers are cut
            // as well.
            any |= slicer.Cut(*skinned, local, cuts[i]);
        } else {
            any |= slicer.Cut(*mesh, local, cuts[i]);
        }
    }
    // Called inline, before the early return, so it also sees cuts in which nothing was split.
    OnSliceFinishedWorkerThread(cuts);
    SliceResult result;
    if (!any) return result;

    Transform* parent = original.transform().parent();
    const Ref<SceneObject> negative = Instantiate(original, parent, true);
    const Ref<SceneObject> positive = Instantiate(original, parent, true);
    result.cut = true;
    result.negative = negative;
    result.positive = positive;
    const std::vector<Renderer*> negativeRenderers = negative->GetComponentsInChildren<Renderer>(true);
    const std::vector<Renderer*> positiveRenderers = positive->GetComponentsInChildren<Renderer>(true);
    // Index i means the same renderer in all three lists, because the copies share the original's
    // hierarchy. Adding or removing renderers before this loop would break the pairing.
    for (size_t i = 0; i < renderers.size() && i < negativeRenderers.size() && i < positiveRenderers.size(); ++i) {
        Renderer& onNegative = *negativeRenderers[i];
        Renderer& onPositive = *positiveRenderers[i];
        if (cuts[i].cut) {
            const std::string& name = DrawnMesh(*renderers[i])->name();
            SetDrawnMesh(onNegative, cuts[i].negative.ToMesh(name + " (negative)"));
            SetDrawnMesh(onPositive, cuts[i].positive.ToMesh(name + " (positive)"));
            result.renderers.push_back(
                {&onNegative, &onPositive, Edges(cuts[i].negative), Edges(cuts[i].positive)});
        } else {
            // Whole on one side: the other copy goes without it, and the one that keeps it holds its cut mesh.
            const bool positiveSide = request.plane.GetSide(renderers[i]->bounds().center);
            Destroy(positiveSide ? static_cast<Object*>(&onNegative) : &onPositive);
            if (CutMesh* held = renderers[i]->GetComponent<CutMesh>(); held && held->mesh) {
                HoldCutMesh(positiveSide ? onPositive : onNegative, held->mesh);
                // The original is destroyed below, and its holder would take the mesh with it
                // while the surviving copy still draws it.
                held->mesh = nullptr;
            }
        }
    }
    result.negativeBody = KeepSide(*negative, request.plane, false);
    result.positiveBody = KeepSide(*positive, request.plane, true);
    // The destroy is deferred, so the original is switched off now to keep it from overlapping its
    // pieces until then.
    original.SetActive(false);
    Destroy(original);
    return result;
}

}  // namespace engine
