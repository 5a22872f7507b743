/*
 * Builds small bodies from box meshes, bones and rigidbodies, cuts them with planes and checks the
 * pieces that come out. A cut has two steps: Slice accepts or refuses it at once, and the result
 * reaches the callback only when the engine steps, so the tests step before they look at the
 * pieces. A cut that hits destroys the body, and from then on the tests reach the slicer through
 * the negative and positive pieces of the result. The fixture's Cut joins both steps for the tests
 * that need only the outcome. The last test goes in through a part and a knife instead, and finds
 * the pieces by name in the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/characters/CharacterFixture.h"
#include "framework/core/effects/ParticleContainer.h"
#include "gameplay/slicing/CharacterLocalSlicer.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/Scene.h"
#include "platform/slicing/SliceKnife.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"
#include "support/MeshShapes.h"

namespace game {
namespace {

using engine::Plane;
using engine::Rigidbody;
using engine::SliceResult;
using testing::SetField;

// A body of two kinematic halves held by a joint, above and below y = 0, drawn by one box mesh.
class BodySlicingTest : public test::EngineTest {
protected:
    // The box of size 2 spans -1 to 1 on each axis, so the plane y = 0 halves it and leaves one
    // rigidbody on each side. The joint sits on the lower half and points at the upper one, so
    // that cut separates its two ends.
    Ref<CharacterLocalSlicer> Body() {
        Ref<SceneObject> root = SceneObject::Create("Body");
        root->AddComponent<engine::MeshFilter>()->SetSharedMesh(test::Box("BodyMesh", 2));
        root->AddComponent<engine::MeshRenderer>();
        Ref<Rigidbody> upper = Half(*root, "Upper", 0.5f);
        Ref<Rigidbody> lower = Half(*root, "Lower", -0.5f);
        lower->sceneObject().AddComponent<engine::FixedJoint>()->SetConnectedBody(upper.Get());
        return root->AddComponent<CharacterLocalSlicer>();
    }

    // Gravity is off so that a velocity read after a cut holds only what the cut gave; the bodies
    // start kinematic so that a test can see whether the cut released them.
    static Ref<Rigidbody> Half(SceneObject& root, const std::string& name, float y) {
        Ref<SceneObject> half = SceneObject::Create(name, &root.transform());
        half->transform().SetPosition({0, y, 0});
        half->AddComponent<engine::BoxCollider>();
        Ref<Rigidbody> body = half->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        return body;
    }

    // Cuts and steps one frame; the result, or none when the slicer refused or nothing was delivered.
    std::optional<SliceResult> Cut(CharacterLocalSlicer& body, int id, const Plane& plane = Across()) {
        // An empty return means no result came, while a result whose cut is false means the cut
        // was accepted but divided nothing. The callback writes to this local, so delivery has to
        // fall within the single Step below. After a successful cut the body reference is dead,
        // and callers go on with the pieces.
        std::optional<SliceResult> delivered;
        if (!body.Slice(plane, id, [&](const SliceResult& result) { delivered = result; })) return std::nullopt;
        Step();
        return delivered;
    }

    // The normal points up, so the upper half is the positive piece and the lower half the
    // negative one.
    static Plane Across() { return Plane(Vector3::up(), Vector3::zero()); }
    // The box ends at y = 1, so a plane at y = 5 leaves all of it on one side.
    static Plane Missing() { return Plane(Vector3::up(), Vector3(0, 5, 0)); }
};

TEST_F(BodySlicingTest, ACutReplacesTheBodyInALaterFrameWithTwoPiecesFlyingApart) {
    Ref<CharacterLocalSlicer> body = Body();
    body->SliceForce = 2;
    int calls = 0;
    SliceResult result;
    // This test calls Slice directly instead of Cut, because it has to look at the body between
    // the acceptance and the step that delivers the result.
    ASSERT_TRUE(body->Slice(Across(), 1, [&](const SliceResult& r) {
        ++calls;
        result = r;
    }));
    EXPECT_EQ(calls, 0) << "never inside Slice";
    EXPECT_TRUE(body->IsSlicePending());
    // The marker component sits on the body only while the cut waits; the loop below checks that
    // neither piece carries a copy of it.
    EXPECT_TRUE(body->GetComponent<engine::SlicePending>());
    Step();
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(result.cut);
    EXPECT_FALSE(body) << "the body is replaced";
    ASSERT_TRUE(result.negative && result.positive);
    // Multiplying by sign lets one set of checks serve both pieces: a lower vertex at y = -1 gives
    // -1 * -1 = 1, just as an upper vertex at y = 1 does.
    for (const auto& [piece, name, sign] : {std::tuple{result.negative, "Lower", -1.0f},
                                             std::tuple{result.positive, "Upper", 1.0f}}) {
        SCOPED_TRACE(name);
        const std::vector<Rigidbody*> bodies = piece->GetComponentsInChildren<Rigidbody>(true);
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0]->sceneObject().name(), name);
        EXPECT_FALSE(bodies[0]->isKinematic()) << "a ragdoll at the first cut";
        EXPECT_GT(bodies[0]->velocity().y * sign, 1.9f) << "pushed away from the other piece";
        EXPECT_EQ(piece->GetComponentsInChildren<engine::Collider>(true).size(), 1u);
        EXPECT_TRUE(piece->GetComponentsInChildren<engine::Joint>(true).empty()) << "the crossing joint is dropped";
        EXPECT_FALSE(piece->GetComponentsInChildren<engine::SlicePending>(true).size());
        const Ref<engine::Mesh> mesh = piece->GetComponent<engine::MeshFilter>()->sharedMesh();
        for (const Vector3& v : mesh->vertices()) EXPECT_GE(v.y * sign, -1e-5f);
        // The whole box has a volume of 2 * 2 * 2 = 8, and the cut through its middle leaves 4 for
        // each piece.
        EXPECT_NEAR(test::Volume(*mesh), 4.0, 1e-5);
        auto* slicer = piece->GetComponent<CharacterLocalSlicer>();
        EXPECT_TRUE(slicer->IsDead()) << "dead state inherited";
        // The first cut takes nothing off the count: the pieces start with 2, and only cuts of
        // pieces lower it, as the test of the count running out shows.
        EXPECT_EQ(slicer->MaxSliceCount(), 2) << "count inherited";
    }
    EXPECT_EQ(result.renderers.size(), 1u);
    EXPECT_EQ(result.renderers[0].negativeEdges.size(), 1u);
}

TEST_F(BodySlicingTest, RefusedCuts) {
    struct Case {
        const char* name;
        int firstId;
        int secondId;
        // Seconds of engine time put between the two cuts, on top of the frame that Cut itself
        // steps.
        double gap;
        bool accepted;
    };
    // With a pass id the id alone decides: 5 after 5 is refused even 2 s later, while 6 is taken
    // at once. Id 0 stands for no id, and then time decides: 0.5 s is too soon and 1 s is enough.
    const Case cases[] = {
        {"same pass id", 5, 5, 2, false},
        {"another pass id at once", 5, 6, 0, true},
        {"no id, 0.5 s later", 0, 0, 0.5, false},
        {"no id, 1 s later", 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own engine, so that no body, clock time or used id from the case
        // before can affect it.
        FreshEngine();
        Ref<CharacterLocalSlicer> body = Body();
        // A first cut that misses the body keeps it whole, with the id and time taken.
        std::optional<SliceResult> first = Cut(*body, c.firstId, Missing());
        // Both parts matter: the first cut must have been accepted, or there would be no id and
        // time to refuse the second one by, and it must have missed, or the body would be gone.
        ASSERT_TRUE(first && !first->cut);
        if (c.gap > 0) {
            // One long frame moves the clock by the whole gap; the usual frame length is then put
            // back for the step inside the second Cut.
            clock().SetFrameDelta(c.gap);
            Step();
            clock().SetFrameDelta(1.0 / 60);
        }
        std::optional<SliceResult> second = Cut(*body, c.secondId);
        EXPECT_EQ(second.has_value(), c.accepted);
        if (second) {
            EXPECT_TRUE(second->cut);
        }
    }
}

TEST_F(BodySlicingTest, APendingCutRefusesAnotherAndAGoneBodyGetsNothing) {
    Ref<CharacterLocalSlicer> body = Body();
    int calls = 0;
    EXPECT_TRUE(body->Slice(Across(), 1, [&](const SliceResult&) { ++calls; }));
    // The second call uses a new pass id, which would be accepted at once if no cut were waiting,
    // so the refusal can only come from the pending cut.
    EXPECT_FALSE(body->Slice(Across(), 2, [&](const SliceResult&) { ++calls; }));
    Step();
    // Both callbacks raise the same counter, so 1 also shows that the refused cut's callback did
    // not run.
    EXPECT_EQ(calls, 1);

    Ref<CharacterLocalSlicer> gone = Body();
    EXPECT_TRUE(gone->Slice(Across(), 1, [&](const SliceResult&) { ++calls; }));
    // The body goes after its cut was accepted but before the frame that would deliver it. Two
    // steps give the cut more time than the single frame it normally needs, and the counter must
    // still hold the 1 from above.
    engine::Destroy(gone->sceneObject());
    Step(2);
    EXPECT_EQ(calls, 1) << "a cut whose body went does nothing";
}

TEST_F(BodySlicingTest, TheCountRunsOutAlongALineOfPiecesAndOnlyTheFirstCutMakesRagdolls) {
    Ref<CharacterLocalSlicer> body = Body();
    std::optional<SliceResult> cut = Cut(*body, 1);
    ASSERT_TRUE(cut && cut->cut);
    Ref<SceneObject> piece = cut->positive;
    // Each cut takes the half at larger x.
    const Plane planes[] = {Plane(Vector3::right(), Vector3::zero()), Plane(Vector3::right(), Vector3(0.5f, 0, 0))};
    // The count is the number expected to be left after each cut: 1 after the plane x = 0, then 0
    // after x = 0.5. The piece followed shrinks from x -1..1 to 0..1 and then to 0.5..1, so both
    // planes really cross it.
    for (int count = 1; count >= 0; --count) {
        SCOPED_TRACE(count);
        // A later cut of a dead piece leaves its bodies as they are.
        for (Rigidbody* rigidbody : piece->GetComponentsInChildren<Rigidbody>(true)) rigidbody->SetIsKinematic(true);
        // Id 0 is accepted although only a frame has passed since the previous cut, because each
        // cut goes to a new piece: the wait after a cut without an id is not handed down to the
        // pieces.
        cut = Cut(*piece->GetComponent<CharacterLocalSlicer>(), 0, planes[1 - count]);
        ASSERT_TRUE(cut && cut->cut);
        for (const Ref<SceneObject>& side : {cut->negative, cut->positive}) {
            auto* slicer = side->GetComponent<CharacterLocalSlicer>();
            EXPECT_EQ(slicer->MaxSliceCount(), count);
            for (Rigidbody* rigidbody : side->GetComponentsInChildren<Rigidbody>(true)) {
                // The bodies were made kinematic by hand just before the cut, so finding them
                // still kinematic shows that this cut did not release them as the first one did.
                EXPECT_TRUE(rigidbody->isKinematic());
            }
        }
        piece = cut->positive;
    }
    // The piece spans z -1..1, so this plane would divide it. The cut therefore fails for lack of
    // count and not because it missed, and a result is still delivered to say so.
    cut = Cut(*piece->GetComponent<CharacterLocalSlicer>(), 0, Plane(Vector3::forward(), Vector3::zero()));
    ASSERT_TRUE(cut);
    EXPECT_FALSE(cut->cut) << "no cut is left";
    EXPECT_TRUE(piece) << "the piece stays whole";
}

// The meshes cuts make go with the pieces that draw them; a renderer a later cut leaves whole keeps its cut mesh.
TEST_F(BodySlicingTest, CutMeshesLiveAsLongAsThePiecesThatDrawThem) {
    // Counts the meshes in the registry, leaving out those already marked for destruction, so a
    // mesh counts as gone from the request on.
    const auto liveMeshes = [] {
        int count = 0;
        engine::ObjectRegistry::Instance().ForEach([&](engine::Object& object) {
            if (!object.IsDestroyRequested() && dynamic_cast<engine::Mesh*>(&object)) ++count;
        });
        return count;
    };
    Ref<CharacterLocalSlicer> body = Body();
    // A second box on the body at x 2..4, across y = 0 like the first.
    Ref<SceneObject> side = SceneObject::Create("Side", &body->transform());
    side->transform().SetPosition({3, 0, 0});
    side->AddComponent<engine::MeshFilter>()->SetSharedMesh(test::Box("SideMesh", 2));
    side->AddComponent<engine::MeshRenderer>();
    // The baseline includes the two source boxes, so coming back to it at the end shows that the
    // cut meshes are gone and the source meshes have outlived the bodies that drew them.
    const int before = liveMeshes();

    std::optional<SliceResult> first = Cut(*body, 1);
    ASSERT_TRUE(first && first->cut);
    EXPECT_EQ(liveMeshes(), before + 4) << "both boxes cut: a mesh for each side of each";
    // Across x = 0: the first box is cut again, the side box lies whole on the positive side.
    std::optional<SliceResult> second =
        Cut(*first->positive->GetComponent<CharacterLocalSlicer>(), 0, Plane(Vector3::right(), Vector3::zero()));
    ASSERT_TRUE(second && second->cut);
    // From 4 extra meshes, the second cut adds two halves of the first box's upper part and drops
    // the mesh they came from: 4 + 2 - 1 = 5. The side box is not divided, so it adds nothing.
    EXPECT_EQ(liveMeshes(), before + 5) << "the cut piece's own mesh went with it";
    engine::Transform* keptSideTransform = second->positive->transform().Find("Side");
    ASSERT_TRUE(keptSideTransform);
    Ref<SceneObject> keptSide = &keptSideTransform->sceneObject();
    ASSERT_TRUE(keptSide->GetComponent<engine::MeshRenderer>());
    EXPECT_TRUE(keptSide->GetComponent<engine::MeshFilter>()->sharedMesh()) << "the side box's cut mesh stays drawn";

    // The positive piece of the first cut is not in this list because the second cut has already
    // replaced it with its own two pieces.
    for (const Ref<SceneObject>& piece : {first->negative, second->negative, second->positive})
        engine::Destroy(*piece);
    Step();
    EXPECT_EQ(liveMeshes(), before);
}

// A skinned box over two bones: bone 1 stands 2 m along z from its bind place, so the posed box is the bind box moved
// by bone 1's weight; blood at the cut edge is placed through the bone with the largest summed weight.
TEST_F(BodySlicingTest, BloodAtTheCutEdgeOnceAndThroughTheHeaviestBone) {
    struct Case {
        const char* name;
        float weight0;
        float weight1;
        // Expected z of the blood. It differs on purpose from where the blended skin puts the
        // edge: with weights 0.3 and 0.7 the skin moves by 0.7 * 2 = 1.4, but the blood goes the
        // full 2 of bone 1.
        float z;
    };
    const Case cases[] = {
        {"bone 1 heavier", 0.3f, 0.7f, 2},
        {"bone 0 heavier", 0.7f, 0.3f, 0},
        {"a tie goes to the first bone", 0.5f, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshEngine();
        Ref<SceneObject> blood = SceneObject::CreateTemplate("Blood");
        Ref<ParticleSystem> source = blood->AddComponent<ParticleSystem>();
        blood->AddComponent<ParticleContainer>();
        // The spawner starts with no children, so any particle system found under it later was
        // spawned by the cut.
        Ref<SceneObject> spawnerObject = SceneObject::Create("BloodSpawner");
        Ref<EffectSpawner> spawner = spawnerObject->AddComponent<EffectSpawner>();
        spawner->info.SourceEffect = source;

        Ref<SceneObject> root = SceneObject::Create("Body");
        Ref<SceneObject> bone0 = SceneObject::Create("Bone0", &root->transform());
        Ref<SceneObject> bone1 = SceneObject::Create("Bone1", &root->transform());
        bone1->transform().SetPosition({0, 0, 2});
        Ref<engine::Mesh> mesh = test::Box("SkinnedBox", 2);
        engine::BoneWeight weight;
        weight.boneIndex0 = 0;
        weight.weight0 = c.weight0;
        weight.boneIndex1 = 1;
        weight.weight1 = c.weight1;
        // All vertices share one weight, so the box moves as a rigid whole and the summed weights
        // of the edge keep the ratio of the case.
        mesh->SetBoneWeights(std::vector<engine::BoneWeight>(static_cast<size_t>(mesh->vertexCount()), weight));
        // Identity bind poses put both bones at the origin when bound, so bone 1, now at z = 2,
        // moves its share of each vertex by exactly 2 along z.
        mesh->SetBindposes({engine::Matrix4x4::identity(), engine::Matrix4x4::identity()});
        Ref<engine::SkinnedMeshRenderer> skin = root->AddComponent<engine::SkinnedMeshRenderer>();
        skin->SetSharedMesh(mesh);
        skin->SetBones({&bone0->transform(), &bone1->transform()});
        Ref<CharacterLocalSlicer> body = root->AddComponent<CharacterLocalSlicer>();
        SetField(*body, "_bloodEffect", spawner);

        std::optional<SliceResult> cut = Cut(*body, 1);
        ASSERT_TRUE(cut && cut->cut);
        ASSERT_EQ(cut->renderers.size(), 1u);
        EXPECT_FALSE(cut->renderers[0].negativeEdges.empty());
        EXPECT_FALSE(cut->renderers[0].positiveEdges.empty());
        const std::vector<ParticleSystem*> spawned = spawnerObject->GetComponentsInChildren<ParticleSystem>(true);
        ASSERT_EQ(spawned.size(), 1u) << "one blood effect for all the edges";
        const Vector3 at = spawned[0]->transform().position();
        // The cut outline is centred on x = 0 and y = 0, and neither bone moves it along those
        // axes, so only z tells which bone was used.
        EXPECT_NEAR(at.x, 0, 1e-4f);
        EXPECT_NEAR(at.y, 0, 1e-4f);
        EXPECT_NEAR(at.z, c.z, 1e-4f);
    }
}

// A blade held by someone standing at the origin, pushing what it cuts away from them and up.
class HeldKnife : public engine::SliceKnife {
    ENGINE_TYPE(HeldKnife, engine::SliceKnife)

public:
    Ref<Transform> owner;
    bool UseForce() const override { return true; }
    // The y part gives the upward push; the z part strengthens the push away from the owner. Force
    // then scales both.
    Vector3 AdditionalDirectionForce() const override { return {0, 1, 1}; }
    float Force() const override { return 3; }
    Ref<Transform> CharacterTransform() const override { return owner; }
};

TEST_F(BodySlicingTest, AKnifeCutsThroughAnEnabledPartAndPushesThePiecesFromItsOwner) {
    Ref<CharacterLocalSlicer> body = Body();
    body->transform().SetPosition({0, 0, 5});
    Ref<engine::PartSliceable> part = body->sceneObject().AddComponent<engine::PartSliceable>();
    SetField(*part, "_body", Ref<engine::SliceableCharacter>(body.Get()));
    Ref<HeldKnife> knife = SceneObject::Create("Knife")->AddComponent<HeldKnife>();
    knife->owner = &SceneObject::Create("Owner")->transform();
    knife->BeginPass();

    part->SetEnabled(false);
    EXPECT_FALSE(part->Cut(Plane(Vector3::up(), Vector3(0, 0, 5)), knife.Get())) << "a disabled part takes no blade";
    part->SetEnabled(true);
    // The same knife cuts here without a new BeginPass, so the refusal by the disabled part must
    // not have used up the pass.
    ASSERT_TRUE(part->Cut(Plane(Vector3::up(), Vector3(0, 0, 5)), knife.Get()));
    Step(2);
    EXPECT_FALSE(body);
    int pieces = 0;
    for (const SceneObject* root : Engine().scene().roots()) {
        // The part's Cut hands back only whether it took the blade, so the pieces are looked up
        // among the scene roots by the name a clone of the body gets.
        if (root->name() != "Body(Clone)") continue;
        Rigidbody* rigidbody = root->GetComponentInChildren<Rigidbody>();
        ASSERT_TRUE(rigidbody);
        // From the owner to a half is (0, ±0.5, 5), of length sqrt(25.25), about 5.025, so the
        // unit z is 0.995 and the push is 3 * 2 * 0.995 = 5.970. Adding the extra z instead of
        // multiplying by it would give 3 * 1.995 = 5.985, which is outside the tolerance.
        ++pieces;
        // Away from the owner (+z, boosted by the extra z) and up, besides the pieces' push apart (SliceForce 0). The
        // direction is made unit before its height is dropped: the halves stand 0.5 m off the owner's level.
        EXPECT_NEAR(rigidbody->velocity().z, 3 * 2 * 5 / std::sqrt(25.25f), 1e-3f);
        EXPECT_NEAR(rigidbody->velocity().y, 3, 1e-3f);
    }
    // Without this count, a scene with no matching root would skip every check in the loop and
    // still pass.
    EXPECT_EQ(pieces, 2);
}

}  // namespace
}  // namespace game
