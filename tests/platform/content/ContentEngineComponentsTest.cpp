// The engine's own components and assets as content names them, and the rules their setters keep holding for content.
#include <cmath>
#include <string>

#include "ContentTestTypes.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Objects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace contenttest {
namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// A unit square of two triangles that share the diagonal from vertex 0 to vertex 2. Each inner
// list of submeshes is one submesh's flat index list, three entries to a triangle. The checks for
// 4 vertices and for the index list 0, 1, 2, 0, 2, 3 depend on these values.
constexpr const char* kQuadMesh = R"({"type": "Mesh", "fields": {
    "vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 0], [1, 0, 0]],
    "submeshes": [[0, 1, 2, 0, 2, 3]]
}})";

// Adds nothing to the shared fixture; TEST_F uses the class name as the suite name, so this keeps
// these tests in a suite of their own.
class ContentEngineComponentsTest : public ContentTest {};

TEST_F(ContentEngineComponentsTest, EveryEngineComponentKindLoadsFromAFile) {
    // Both assets are written before the rig is loaded, because its components refer to them by
    // name.
    Write("Resources/Quad.asset", kQuadMesh);
    Write("Resources/Red.asset", R"({"type": "Material", "fields": {"shader": "Unlit", "renderQueue": 3000}})");
    // A reference with nothing before the colon starts at the template's root: ":Transform" on
    // Skin comes out below as the rig's own transform. A plain path such as "Arm" leaves the
    // component to the type of the field, so the configurable joint on Leg receives Arm's
    // Rigidbody. HingeJoint's "spring" is a record that has a field of the same name, hence the
    // doubled name there and in the check.
    Write("Resources/Rig.template", R"({
        "components": [
            {"type": "Transform", "fields": {"localPosition": [0, 5, 0]}},
            {"type": "Rigidbody", "fields": {"mass": 2, "drag": 0.5, "angularDrag": 1}},
            {"type": "BoxCollider", "fields": {"size": [1, 2, 1]}},
            {"type": "FixedJoint", "fields": {"breakForce": 100}},
            {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": "Quad"}}},
            {"type": "MeshRenderer", "fields": {"materials": [{"asset": "Red"}]}}
        ],
        "children": [
            {"name": "Arm", "components": [
                {"type": "Transform", "fields": {"localPosition": [1, 0, 0]}},
                {"type": "Rigidbody"},
                {"type": "SphereCollider", "fields": {"radius": 0.25}},
                {"type": "HingeJoint", "fields": {"connectedBody": ":Rigidbody", "spring": {"spring": 5}}}
            ]},
            {"name": "Leg", "components": [
                {"type": "Rigidbody"},
                {"type": "CapsuleCollider", "fields": {"direction": 2, "height": 3}},
                {"type": "CharacterJoint", "fields": {"connectedBody": ":Rigidbody", "swingAxis": [0, 0, 1]}},
                {"type": "ConfigurableJoint", "fields": {"connectedBody": "Arm", "xMotion": 0}}
            ]},
            {"name": "Ground", "components": [{"type": "MeshCollider", "fields": {"sharedMesh": {"asset": "Quad"}}}]},
            {"name": "Eye", "components": [{"type": "Camera", "fields": {"fieldOfView": 40, "isMain": true}}]},
            {"name": "Skin", "components": [
                {"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": {"asset": "Quad"}, "rootBone": ":Transform"}},
                {"type": "TrailRenderer", "fields": {"time": 2}}
            ]},
            {"name": "Badge", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Star", "flipX": true}}]}
        ]
    })");
    Ref<SceneObject> rig = engine::Resources::Load<SceneObject>("Rig");
    ASSERT_TRUE(rig);
    // Dereferences whatever Find returns, so the path has to name a child from the template above.
    auto part = [&](const char* path) -> SceneObject& { return rig->transform().Find(path)->sceneObject(); };
    EXPECT_EQ(rig->transform().localPosition(), Vector3(0, 5, 0));
    EXPECT_EQ(rig->GetComponent<engine::Rigidbody>()->mass(), 2);
    EXPECT_EQ(rig->GetComponent<engine::BoxCollider>()->size(), Vector3(1, 2, 1));
    EXPECT_EQ(rig->GetComponent<engine::FixedJoint>()->breakForce(), 100);
    EXPECT_EQ(rig->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount(), 4);
    EXPECT_EQ(rig->GetComponent<engine::MeshRenderer>()->sharedMaterial()->renderQueue(), 3000);
    EXPECT_EQ(part("Arm").GetComponent<engine::SphereCollider>()->radius(), 0.25f);
    EXPECT_EQ(part("Arm").GetComponent<engine::HingeJoint>()->spring().spring, 5);
    EXPECT_EQ(part("Leg").GetComponent<engine::CapsuleCollider>()->direction(), 2);
    EXPECT_EQ(part("Leg").GetComponent<engine::CharacterJoint>()->swingAxis(), Vector3(0, 0, 1));
    EXPECT_EQ(part("Leg").GetComponent<engine::ConfigurableJoint>()->connectedBody(),
              part("Arm").GetComponent<engine::Rigidbody>());
    // Naming only the mesh gives the collider the mesh's geometry.
    auto* ground = part("Ground").GetComponent<engine::MeshCollider>();
    EXPECT_EQ(ground->vertices().size(), 4u);
    // The collider entry gives no vertices or triangles of its own; these are the indices of the
    // quad's one submesh.
    EXPECT_EQ(ground->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(part("Eye").GetComponent<engine::Camera>()->fieldOfView(), 40);
    EXPECT_EQ(part("Skin").GetComponent<engine::SkinnedMeshRenderer>()->rootBone().Get(), &rig->transform());
    EXPECT_EQ(part("Skin").GetComponent<engine::TrailRenderer>()->time(), 2);
    EXPECT_EQ(part("Badge").GetComponent<engine::SpriteRenderer>()->sprite(), "Star");

    // A copy in the scene simulates: every joint builds and the rig falls.
    Ref<SceneObject> copy = engine::Instantiate(*rig);
    Step(10);
    // The copy starts at the template's height of 5, so a lower value shows that gravity moved it.
    EXPECT_LT(copy->transform().position().y, 5);
    // This joint names no connected body, so it also shows that a joint without one still builds.
    EXPECT_TRUE(copy->GetComponent<engine::FixedJoint>()->isBuilt());
    EXPECT_TRUE(copy->transform().Find("Leg")->GetComponent<engine::ConfigurableJoint>()->isBuilt());
}

// One refused value: the component's type, its fields as JSON text, and the middle part of the
// expected message. The test adds the file, object and component in front and the note about the
// default behind, so problem holds just the field and the reason.
struct BadFieldCase {
    const char* type;
    const char* fields;
    const char* problem;
};

// Each bad value is the field's error, the field keeps its default, and a step in the scene stays sound.
TEST_F(ContentEngineComponentsTest, ValuesTheSettersRefuseAreFieldErrorsWithTheDefaultKept) {
    ExpectErrors();
    // JSON has no literal for NaN, so the cases write it as the string "NaN", which number fields
    // read as the float value. What happens next depends on the field: drag refuses it with its
    // own rule of finite and zero or more, while radius, nearClipPlane and time report that it is
    // not a number. A field inside a record is named with a dot, as in 'spring.damper'.
    const BadFieldCase cases[] = {
        {"MeshCollider", R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [0, 1, 7]})",
         "field 'triangles': triangle index 7 is outside the 3 vertices"},
        {"MeshCollider", R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [0, 1]})",
         "field 'triangles': 2 triangle indices is not a multiple of three"},
        {"Rigidbody", R"({"drag": -1})", "field 'drag': -1 is not a finite number of zero or more"},
        {"Rigidbody", R"({"drag": "NaN"})", "field 'drag': nan is not a finite number of zero or more"},
        {"Rigidbody", R"({"angularDrag": -0.5})", "field 'angularDrag': -0.5 is not a finite number of zero or more"},
        {"Rigidbody", R"({"mass": 0})", "field 'mass': 0 is not a finite number above zero"},
        {"Rigidbody", R"({"maxAngularVelocity": -7})", "field 'maxAngularVelocity': -7 is negative"},
        {"FixedJoint", R"({"breakForce": -1})", "field 'breakForce': -1 is negative"},
        {"HingeJoint", R"({"breakTorque": -2})", "field 'breakTorque': -2 is negative"},
        {"HingeJoint", R"({"spring": {"damper": -3}})",
         "field 'spring.damper': -3 is not a finite number of zero or more"},
        {"CapsuleCollider", R"({"direction": 5})", "field 'direction': 5 is not 0, 1 or 2"},
        {"SphereCollider", R"({"radius": "NaN"})", "field 'radius': NaN is not a number"},
        {"Camera", R"({"nearClipPlane": "NaN"})", "field 'nearClipPlane': NaN is not a number"},
        {"TrailRenderer", R"({"time": "NaN"})", "field 'time': NaN is not a number"},
    };
    for (const BadFieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.fields);
        // The count and the first entry checked below have to belong to this case alone.
        log.Clear();
        // Wraps the case in a template with a single component, for example {"components":
        // [{"type": "Rigidbody", "fields": {"mass": 0}}]}.
        const std::string text =
            std::string(R"({"components": [{"type": ")") + c.type + R"(", "fields": )" + c.fields + "}]}";
        auto loaded = engine::ContentLoader(Engine().resources()).LoadTemplate(text, "Bad.template", "Bad");
        // The object is still created when one of its fields is refused.
        ASSERT_TRUE(loaded);
        // Has to hold before the first entry is read below. On a mismatch it prints the first
        // message, or nothing when the log is empty.
        ASSERT_EQ(log.Count(LogType::Error), 1u) << (log.entries().empty() ? "" : log.entries()[0].message);
        // For a mass of 0 this gives: Bad.template: object 'Bad', component 'Rigidbody', field
        // 'mass': 0 is not a finite number above zero; it keeps its default.
        EXPECT_EQ(log.entries()[0].message, std::string("Bad.template: object 'Bad', component '") + c.type + "', " +
                                                c.problem + "; it keeps its default");
        Ref<SceneObject> copy = engine::Instantiate(*loaded);
        Step(3);
        // Still the one error from loading: copying the object and simulating it with the default
        // adds none.
        EXPECT_EQ(log.Count(LogType::Error), 1u);
        // A NaN that reached the simulation could spread into the position, and every comparison
        // with it would be false, so the test asks for finiteness directly.
        EXPECT_TRUE(std::isfinite(copy->transform().position().y));
        // Removes both the copy and the loaded template, so that bodies from one case don't meet
        // those of the next.
        engine::Destroy(copy);
        engine::Destroy(loaded);
    }
}

TEST_F(ContentEngineComponentsTest, TheDefaultsAreWhatABadValueLeaves) {
    ExpectErrors();
    // Every component here has at least one bad value: three on the body, two on the joint and one
    // in the triangles, where index 3 is past the single vertex.
    Write("Resources/Bad.template", R"({"components": [
        {"type": "Rigidbody", "fields": {"mass": -4, "drag": -1, "angularDrag": "NaN"}},
        {"type": "FixedJoint", "fields": {"breakForce": -1, "breakTorque": "NaN"}},
        {"type": "MeshCollider", "fields": {"vertices": [[0, 0, 0]], "triangles": [0, 0, 3]}}
    ]})");
    Ref<SceneObject> bad = engine::Resources::Load<SceneObject>("Bad");
    ASSERT_TRUE(bad);
    // 3 + 2 + 1: a refused field doesn't stop the fields after it from being read and reported.
    EXPECT_EQ(log.Count(LogType::Error), 6u);
    auto* body = bad->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(body->mass(), 1);
    EXPECT_EQ(body->drag(), 0);
    EXPECT_EQ(body->angularDrag(), 0.05f);
    auto* joint = bad->GetComponent<engine::FixedJoint>();
    // By default the break limits are infinite, so no load reaches them. A limit of -1 would be
    // exceeded by any force at all.
    EXPECT_TRUE(std::isinf(joint->breakForce()));
    EXPECT_TRUE(std::isinf(joint->breakTorque()));
    // The vertex list was fine in itself, yet the collider ends up without it: vertices and
    // triangles are taken together, and refused triangles leave both empty.
    EXPECT_TRUE(bad->GetComponent<engine::MeshCollider>()->vertices().empty());
    // The joint holds rather than breaking in its first step.
    Ref<SceneObject> copy = engine::Instantiate(*bad);
    Step(5);
    // The test takes a joint that broke to be gone from its object, so finding the component means
    // that it held.
    EXPECT_NE(copy->GetComponent<engine::FixedJoint>(), nullptr);
}

TEST_F(ContentEngineComponentsTest, AssetsAreHeldToTheirSettersRules) {
    ExpectErrors();
    // Two separate faults: one normal for three vertices, and index 5 where 0 to 2 are valid.
    Write("Resources/Broken.asset", R"({"type": "Mesh", "fields": {
        "vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 0]], "normals": [[0, 0, 1]], "submeshes": [[0, 1, 5]]
    }})");
    Write("Resources/Queue.asset", R"({"type": "Material", "fields": {"renderQueue": -5}})");
    Write("Resources/Ground.template", R"({"components": [{"type": "MeshCollider", "fields": {
        "sharedMesh": {"asset": "Broken"}}}]})");
    // Loading the template also loads Broken through sharedMesh, so the mesh's errors are logged
    // here.
    Ref<SceneObject> ground = engine::Resources::Load<SceneObject>("Ground");
    ASSERT_TRUE(ground);
    auto mesh = engine::Resources::Load<engine::Mesh>("Broken");
    // Each refused list stays empty on its own account; the three good vertices are kept, as the
    // collider shows below.
    EXPECT_TRUE(mesh->normals().empty());
    EXPECT_TRUE(mesh->triangles().empty());
    // The message names the mesh's own file, not the template that referred to it.
    EXPECT_TRUE(log.Contains(FileName("Resources/Broken.asset") +
                             ": object 'Broken', field 'submeshes': references vertex 5 of 3; it keeps its default"));
    EXPECT_TRUE(log.Contains("field 'normals': 1 entries but the mesh has 3 vertices"));
    // The collider takes what the mesh has: its vertices, even though no triangles are left.
    EXPECT_EQ(ground->GetComponent<engine::MeshCollider>()->vertices().size(), 3u);
    EXPECT_EQ(engine::Resources::Load<engine::Material>("Queue")->renderQueue(), engine::Material::kGeometryQueue);
    EXPECT_TRUE(log.Contains("field 'renderQueue': render queue -5 is invalid; it keeps its default"));
    // Two errors from the mesh and one from the material. Broken was asked for twice, by the
    // template and by the direct Load, but its faults were reported once.
    EXPECT_EQ(log.Count(LogType::Error), 3u);
}

TEST_F(ContentEngineComponentsTest, ASkinnedMeshCarriesItsBindPoses) {
    ExpectErrors();
    // Each bind pose names the entries that differ from the identity; the second bone sits one unit along x.
    Write("Resources/Arm.asset", R"({"type": "Mesh", "fields": {
        "vertices": [[0, 0, 0], [2, 0, 0], [2, 1, 0]], "submeshes": [[0, 1, 2]],
        "boneWeights": [{"weight0": 1}, {"boneIndex0": 1, "weight0": 1}, {"boneIndex0": 1, "weight0": 1}],
        "bindposes": [{}, {"m03": -1}]
    }})");
    // The entries of a 4x4 matrix run from m00 to m33, so m44 lies outside it.
    Write("Resources/Odd.asset", R"({"type": "Mesh", "fields": {"bindposes": [{"m44": 1}]}})");
    auto arm = engine::Resources::Load<engine::Mesh>("Arm");
    ASSERT_EQ(arm->bindposes().size(), 2u);
    EXPECT_EQ(arm->bindposes()[0], engine::Matrix4x4::identity());
    // m03 is row 0, column 3, the x translation. A bind pose is the inverse of the bone's rest
    // placement, so a bone at x = 1 has -1 here.
    EXPECT_EQ(arm->bindposes()[1], engine::Matrix4x4::Translate({-1, 0, 0}));

    // With its bones in place the mesh bakes where it was authored; moving the second bone carries its vertices.
    Ref<SceneObject> body = SceneObject::Create("Body");
    Ref<SceneObject> shoulder = SceneObject::Create("Shoulder", &body->transform());
    Ref<SceneObject> elbow = SceneObject::Create("Elbow", &body->transform());
    // The rest position that the second bind pose was written for.
    elbow->transform().SetLocalPosition({1, 0, 0});
    auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(arm);
    // The order matters: boneIndex0 in the weights picks from this list and from the bind poses
    // alike, so 0 is the shoulder and 1 the elbow. A weight entry without a boneIndex0 belongs to
    // bone 0.
    skin->SetBones({Ref<engine::Transform>(&shoulder->transform()), Ref<engine::Transform>(&elbow->transform())});
    // Lifts the elbow 3 units above its rest position before the bake.
    elbow->transform().SetLocalPosition({1, 3, 0});
    Ref<engine::Mesh> baked = engine::DataAsset::Create<engine::Mesh>();
    skin->BakeMesh(*baked);
    EXPECT_EQ(baked->vertices()[0], Vector3(0, 0, 0));
    // Vertex 1 is fully weighted to the elbow. Its bind pose takes (2, 0, 0) to (1, 0, 0) in the
    // bone's space, and the elbow at (1, 3, 0) carries that to (2, 3, 0). Vertex 0 hangs on the
    // unmoved shoulder and stays put.
    EXPECT_EQ(baked->vertices()[1], Vector3(2, 3, 0));

    // A name that is no entry is that field's error; the matrix stays the identity.
    auto odd = engine::Resources::Load<engine::Mesh>("Odd");
    // The list keeps its entry although the only field in it was refused.
    ASSERT_EQ(odd->bindposes().size(), 1u);
    EXPECT_EQ(odd->bindposes()[0], engine::Matrix4x4::identity());
    // The text begins in the middle of the field path, so the part of the path before m44 is left
    // unchecked.
    EXPECT_EQ(log.Count(LogType::Error, "m44': unknown field"), 1u);
}

}  // namespace
}  // namespace contenttest
