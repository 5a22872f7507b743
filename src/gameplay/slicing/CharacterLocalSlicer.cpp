/*
 * Decides whether a character takes a cut and turns the finished cut into two loose pieces. Slice
 * filters repeated hits and hands over to the base class; PrepareData then checks the remaining
 * count and stores the body's motion, which OnSliceFinished passes on to the ragdolls. Each piece
 * that carries its own slicer inherits the dead flag and the lowered count, so it can be cut again
 * under the same limit. Blood is placed per cut edge and thinned out by a timer.
 */
#include "gameplay/slicing/CharacterLocalSlicer.h"

#include <array>

#include "framework/core/effects/EffectsUtils.h"
#include "framework/core/effects/SpawnedEffect.h"
#include "framework/core/time/MulticallLockerUtils.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace game {

namespace {

// Overlapping pieces separate gently: every body's depenetration speed is held low for a second, then restored.
engine::Routine SeparateGently(std::vector<std::pair<Ref<engine::Rigidbody>, float>> bodies) {
    // The list is taken by value, so the routine owns it across the wait.
    for (auto& [body, previous] : bodies) body->SetMaxDepenetrationVelocity(0.1f);
    co_await engine::WaitForSeconds(1);
    for (auto& [body, previous] : bodies) {
        // A body may have been destroyed during the second, hence the test here.
        if (body) body->SetMaxDepenetrationVelocity(previous);
    }
}

// The bone with the largest summed weight over the edge's vertices; the first wins ties.
int HeaviestBone(const engine::SliceEdge& edge) {
    // Sums are indexed by bone and grow on demand. With vertex weights {bone 2: 0.6, bone 5: 0.4}
    // and {bone 2: 0.3, bone 5: 0.7} the sums are 0.9 and 1.1, so bone 5 is returned.
    std::vector<float> sums;
    const auto add = [&](int bone, float weight) {
        // A negative index would turn into a huge size_t below, so such entries are dropped.
        if (bone < 0) return;
        if (static_cast<size_t>(bone) >= sums.size()) sums.resize(static_cast<size_t>(bone) + 1, 0.0f);
        sums[static_cast<size_t>(bone)] += weight;
    };
    for (const engine::BoneWeight& w : edge.boneWeights) {
        add(w.boneIndex0, w.weight0);
        add(w.boneIndex1, w.weight1);
        add(w.boneIndex2, w.weight2);
        add(w.boneIndex3, w.weight3);
    }
    // Bone 0 is also the answer when nothing was summed, so the caller has to check the index
    // against its own bone list.
    int best = 0;
    for (size_t i = 1; i < sums.size(); ++i) {
        if (sums[i] > sums[static_cast<size_t>(best)]) best = static_cast<int>(i);
    }
    return best;
}

}  // namespace

void CharacterLocalSlicer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_maxSliceCount", _maxSliceCount);
    v("_bloodEffect", _bloodEffect);
    v("_templateDirection", _templateDirection);
    v("_convertToRagdoll", _convertToRagdoll);
    v("_alignTemplateSize", _alignTemplateSize);
    v("_delayBetweenSpawnBlood", _delayBetweenSpawnBlood);
    v("_sound3dSfxSource", _sound3dSfxSource);
    v("_soundsLockerInfo", _soundsLockerInfo);
    v("delayBetweenSlices", delayBetweenSlices);
}

// The event fires on a change only, so further cuts of a dead body do not announce the death
// again.
void CharacterLocalSlicer::SetIsDead(bool isDead) {
    if (_isDead == isDead) return;
    _isDead = isDead;
    OnCharacterSlicerDead.Invoke(isDead);
}

bool CharacterLocalSlicer::Slice(const engine::Plane& plane, int sliceId, Callback callback) {
    const float now = engine::Time::realtimeSinceStartup();
    // Id 0 means a cut without a pass id, which only time can limit: with a delay of 1, after a
    // cut at 10.0 one at 10.6 is refused and one at 11.0 passes. The first cut passes because
    // _lastSliceTime starts at the lowest float.
    if (sliceId == 0 && now - _lastSliceTime < delayBetweenSlices) return false;
    // A blade pass with an id counts once however often it touches, and the delay does not apply
    // to it. Only the latest id is remembered: after 5 and then 6, a 5 is accepted again.
    if (sliceId != 0 && sliceId == _sliceId) return false;
    // Tested before the time and id are stored, so a hit refused because a cut is pending does not
    // use up its pass id.
    if (IsSlicePending()) return false;
    _lastSliceTime = now;
    _sliceId = sliceId;
    return Super::Slice(plane, sliceId, std::move(callback));
}

std::optional<engine::SliceRequest> CharacterLocalSlicer::PrepareData(const engine::Plane& plane) {
    // The count falls by one per successful cut and is copied to the pieces: starting at 3, three
    // cuts down one line are made and the fourth ends here.
    if (_maxSliceCount == 0) return std::nullopt;
    const auto* animator = GetComponent<engine::Animator>();
    // Read before the cut because ConvertToRagdoll destroys the pieces' animators. Without an
    // animator the pieces start with zero velocity.
    _cutVelocity = animator ? animator->velocity() : Vector3::zero();
    _cutAngularVelocity = animator ? animator->angularVelocity() : Vector3::zero();
    return Super::PrepareData(plane);
}

void CharacterLocalSlicer::OnSliceFinished(const engine::SliceResult& result) {
    // A cut that missed costs nothing: the count, the dead flag and the pieces stay as they are.
    if (!result.cut) return;
    SpawnBlood(result);
    // Saved before SetIsDead(true) below, since only the cut that kills converts the pieces; later
    // cuts work on bodies that are ragdolls already.
    const bool wasDead = _isDead;
    CharacterLocalSlicer* pieces[2] = {result.negative ? result.negative->GetComponent<CharacterLocalSlicer>() : nullptr,
                                       result.positive ? result.positive->GetComponent<CharacterLocalSlicer>() : nullptr};
    if (_convertToRagdoll && !wasDead) {
        for (const Ref<engine::SceneObject>& piece : {result.negative, result.positive}) {
            if (piece) ConvertToRagdoll(*piece, _cutVelocity, _cutAngularVelocity);
        }
    }
    SetIsDead(true);
    --_maxSliceCount;
    for (CharacterLocalSlicer* piece : pieces) {
        if (!piece) continue;
        // The pieces receive the state after the decrement, so both halves continue from the same
        // remaining count, each lowering its own copy from then on.
        piece->SetIsDead(_isDead);
        piece->_maxSliceCount = _maxSliceCount;
    }
    if (_sound3dSfxSource && MulticallLockerUtils::TryPlay(_soundsLockerInfo)) _sound3dSfxSource->Play(false);
    // Each piece flies away from the other, along the cut's direction too.
    if (result.negativeBody && result.positiveBody) {
        // The push comes after the ragdoll conversion, which sets velocities outright and would
        // overwrite it. With the negative piece at x = -1, the positive at x = 1, SliceDirection
        // (0, 0, 1) and SliceForce 5, the impulses are (-5, 0, 5) and (5, 0, 5).
        const Vector3 apart = (result.negativeBody->position() - result.positiveBody->position()).normalized();
        result.negativeBody->AddForce(SliceForce * (apart + SliceDirection), engine::ForceMode::Impulse);
        result.positiveBody->AddForce(SliceForce * (-apart + SliceDirection), engine::ForceMode::Impulse);
    }
}

void CharacterLocalSlicer::ConvertToRagdoll(engine::SceneObject& piece, const Vector3& velocity,
                                            const Vector3& angularVelocity) {
    if (auto* animator = piece.GetComponent<engine::Animator>()) engine::Destroy(animator);
    // The whole-body collider goes, and the limb colliders below take over as solid ones. The
    // pointer is kept for comparison because the destroyed collider may still turn up in the child
    // search.
    engine::Collider* own = piece.GetComponent<engine::Collider>();
    if (own) engine::Destroy(own);
    std::vector<std::pair<Ref<engine::Rigidbody>, float>> bodies;
    for (engine::Rigidbody* body : piece.GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->SetVelocity(velocity);
        body->SetAngularVelocity(angularVelocity);
        body->SetIsKinematic(false);
        // The depenetration speed is recorded before SeparateGently lowers it, so that the
        // original value can be restored.
        bodies.emplace_back(body, body->maxDepenetrationVelocity());
    }
    for (engine::Collider* collider : piece.GetComponentsInChildren<engine::Collider>(true)) {
        if (collider != own) collider->SetIsTrigger(false);
    }
    if (auto* slicer = piece.GetComponent<CharacterLocalSlicer>()) slicer->StartRoutine(SeparateGently(std::move(bodies)));
}

void CharacterLocalSlicer::SpawnBlood(const engine::SliceResult& result) {
    for (const engine::SlicedRenderer& cut : result.renderers) {
        for (const auto& [renderer, edges] : {std::pair{cut.negative, &cut.negativeEdges},
                                              std::pair{cut.positive, &cut.positiveEdges}}) {
            if (!renderer) continue;
            for (const engine::SliceEdge& edge : *edges) SpawnBlood(*renderer, edge);
        }
    }
}

void CharacterLocalSlicer::SpawnBlood(const engine::Renderer& renderer, const engine::SliceEdge& edge) {
    if (!_bloodEffect || edge.vertices.empty()) return;
    // One timer serves all edges and renderers of this slicer, so edges that arrive while it runs
    // get no blood. It is tested after the empty-edge check, so an edge without vertices does not
    // start it.
    if (_delayBleedingTimer && _delayBleedingTimer->IsRunning()) return;
    _delayBleedingTimer = std::make_unique<UnscaledTimer>(_delayBetweenSpawnBlood);
    _delayBleedingTimer->Start();

    Vector3 normal;
    // The sum needs no division, as it is normalized before use; the point below is a true
    // average: (0, 0, 0), (2, 0, 0) and (1, 3, 0) give (1, 1, 0).
    for (const Vector3& n : edge.normals) normal += n;
    Vector3 point;
    for (const Vector3& p : edge.vertices) point += p;
    point = point / static_cast<float>(edge.vertices.size());
    const Transform* space = &renderer.transform();
    const auto* skinned = dynamic_cast<const engine::SkinnedMeshRenderer*>(&renderer);
    if (skinned && !edge.boneWeights.empty()) {
        const auto bone = static_cast<size_t>(HeaviestBone(edge));
        const Ref<engine::Mesh> mesh = skinned->sharedMesh();
        // A skinned vertex is stored in the mesh's bind pose, not where the limb is now. The bind
        // pose matrix takes the point into the bone's space, and the bone's transform then carries
        // it to the limb's current place.
        if (bone < skinned->bones().size() && skinned->bones()[bone]) {
            space = skinned->bones()[bone].Get();
            if (mesh && bone < mesh->bindposes().size()) point = mesh->bindposes()[bone].MultiplyPoint3x4(point);
        }
    }
    const Quaternion rotation = Quaternion::FromToRotation(_templateDirection, normal.normalized());

    const std::shared_ptr<SpawnedEffect> spawned = EffectsUtils::Spawn(*_bloodEffect);
    const Ref<ParticleSystem> effect = spawned ? spawned->Effect() : nullptr;
    if (!effect) return;
    Transform& placed = effect->transform();
    placed.SetPositionAndRotation(space->TransformPoint(point), space->rotation() * rotation);
    if (const Ref<ParticleSystem> source = _bloodEffect->info.SourceEffect) {
        placed.SetLocalScale(source->transform().localScale());
    }
    // Dividing by the parent's world scale cancels it: a local scale of 1 under a parent scaled by
    // 2 becomes 0.5, which is 1 in the world.
    if (_alignTemplateSize && placed.parent()) {
        const Vector3 parentScale = placed.parent()->lossyScale();
        const Vector3 scale = placed.localScale();
        placed.SetLocalScale({scale.x / parentScale.x, scale.y / parentScale.y, scale.z / parentScale.z});
    }
}

}  // namespace game
