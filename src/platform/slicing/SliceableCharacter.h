#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Plane.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/slicing/MeshSlicer.h"

namespace engine {

// Marks a body whose cut is under way, until its result is delivered.
class SlicePending final : public Component {
    ENGINE_TYPE(SlicePending, Component)

public:
    // A delivered cut leaves the marker to its deferred destroy; it no longer counts from then on.
    bool done = false;
};

// The mesh a cut made for the renderer on this object, destroyed with the object: such a mesh is drawn by this one
// renderer only, and a later cut hands it on to the copy that keeps the renderer whole. Not a field, so a copy of the
// object holds none until a cut gives it one.
class CutMesh final : public Component {
    ENGINE_TYPE(CutMesh, Component)

public:
    Ref<Mesh> mesh;

protected:
    void OnDestroy() override;
};

// One cut loop of one side of a renderer, in the renderer's mesh space (bind pose for a skinned one).
struct SliceEdge {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<BoneWeight> boneWeights;
};

struct SlicedRenderer {
    Ref<Renderer> negative;
    Ref<Renderer> positive;
    std::vector<SliceEdge> negativeEdges;
    std::vector<SliceEdge> positiveEdges;
};

// A body cut in two: the copies behind (negative) and in front of (positive) the plane, each one's first rigid body,
// and per cut renderer the copies' renderers and cut loops. `cut` false: nothing changed.
struct SliceResult {
    bool cut = false;
    Ref<SceneObject> negative;
    Ref<SceneObject> positive;
    Ref<Rigidbody> negativeBody;
    Ref<Rigidbody> positiveBody;
    std::vector<SlicedRenderer> renderers;
};

// What a cut does: the plane, in world space.
struct SliceRequest {
    Plane plane;
};

// A body that a plane cuts in two. The cut is delivered in a later frame (through Engine::Post, with a SlicePending
// marker on the body until then): two copies of the body replace it, each with its side of every mesh renderer and
// skinned renderer, and the colliders, rigid bodies and joints whose centres lie on its side; a joint that crosses
// the plane is dropped.
class SliceableCharacter : public Behaviour {
    ENGINE_TYPE(SliceableCharacter, Behaviour)

public:
    using Callback = std::function<void(const SliceResult&)>;

    // Starts a cut by the world plane; false when refused (the body is already being cut). The callback gets the
    // result after OnSliceFinished; neither runs when the body is gone by then.
    virtual bool Slice(const Plane& plane, int sliceId, Callback callback);
    // Whether the body counts as dead; the game answers it.
    virtual bool IsDead() const { return false; }
    bool IsSlicePending() const;

protected:
    // The cut to make of the plane, or none to leave the body whole.
    virtual std::optional<SliceRequest> PrepareData(const Plane& plane) { return SliceRequest{plane}; }
    // Sees the geometry of the cut, before any scene object is made; it touches no scene state.
    virtual void OnSliceFinishedWorkerThread(const std::vector<MeshCut>& cuts) { (void)cuts; }
    // On the main thread, with the result, before the callback.
    virtual void OnSliceFinished(const SliceResult& result) { (void)result; }

private:
    static void Deliver(const Ref<SliceableCharacter>& body, const Plane& plane, const Callback& callback);
    SliceResult Split(const SliceRequest& request);
};

}  // namespace engine
