/*
 * Loads scenes and layer settings from JSON and checks the live scene and the layer table that
 * result. The first fixture writes its own files or passes JSON text directly, and covers the
 * order of Awake calls, scene replacement and error messages. The second one runs on the
 * repository's content folder, where settings must be loaded before resources so that layer names
 * in templates can be resolved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestTypes.h"
#include "platform/content/ProjectSettings.h"
#include "platform/content/SceneLoader.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"

namespace contenttest {
namespace {

using engine::Layers;
using engine::LoadSceneMode;
using engine::ProjectSettings;
using engine::SceneLoader;
using engine::SceneObject;

class ContentScenesTest : public ContentTest {};

TEST_F(ContentScenesTest, FieldsAndReferencesAreInPlaceBeforeAnyAwake) {
    Write("Resources/Probe.template", R"({"components": [{"type": "AwakeProbe", "fields": {"_value": 7}}]})");
    // The references run both ways through the file: A points ahead to C, while A1 and C point
    // back. A loader that woke each object as soon as it was read would find no C when A wakes.
    Write("Scenes/Level.json", R"({"objects": [
        {"name": "A", "components": [{"type": "AwakeProbe", "fields": {"_value": 1, "_other": "B/C"}}],
         "children": [{"name": "A1", "components": [{"type": "AwakeProbe", "fields": {"_value": 2, "_other": "A"}}]}]},
        {"name": "B", "children": [
            {"name": "C", "components": [{"type": "AwakeProbe", "fields": {"_value": 3, "_other": "A/A1"}}]},
            {"name": "Off", "active": false, "components": [{"type": "AwakeProbe"}]}]},
        {"name": "P", "template": "Probe"}
    ]})");
    std::vector<Ref<SceneObject>> roots = SceneLoader::Load(root() / "Scenes/Level.json");
    ASSERT_EQ(roots.size(), 3u);
    // In "other=C:3" A already sees C's written value, though C wakes later. Objects wake parent
    // first, in file order, each with its OnEnable straight after its Awake. Off is inactive and
    // so has no calls, and P takes value 7 from the Probe template.
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "A.Awake value=1 other=C:3", "A.OnEnable", "A1.Awake value=2 other=A:1", "A1.OnEnable",
                           "C.Awake value=3 other=A1:2", "C.OnEnable", "P.Awake value=7 other=null", "P.OnEnable"}));
    const auto& sceneRoots = Engine().scene().roots();
    ASSERT_EQ(sceneRoots.size(), 3u);
    EXPECT_EQ(sceneRoots[0]->name(), "A");
    EXPECT_EQ(sceneRoots[2]->name(), "P");  // an instance at the root keeps the template's name
    EXPECT_TRUE(roots[1]->IsInScene());
    EXPECT_FALSE(roots[1]->IsTemplate());
    // Find by name reaches C although it is a child of B and not a root.
    EXPECT_EQ(SceneObject::Find("C").Get(), &roots[1]->transform().Find("C")->sceneObject());
}

TEST_F(ContentScenesTest, ASingleLoadReplacesTheSceneButKeepsWhatIsKept) {
    Ref<SceneObject> old = SceneObject::Create("Old");
    Ref<SceneObject> kept = SceneObject::Create("Kept");
    // Marks the object to survive a scene load that replaces the others; Old is the same kind of
    // object without the mark.
    kept->DontDestroyOnLoad();
    // With no mode given, the load replaces the current scene. The additive load after it must
    // leave New in place, which is why both are looked up at the end.
    SceneLoader::LoadText(R"({"objects": [{"name": "New"}]})", "New.json");
    SceneLoader::LoadText(R"({"objects": [{"name": "Extra"}]})", "Extra.json", LoadSceneMode::Additive);
    // Old is checked only after a frame has run, when its destruction is complete.
    Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(SceneObject::Find("New"));
    EXPECT_TRUE(SceneObject::Find("Extra"));
}

TEST_F(ContentScenesTest, AMissingSceneFileIsAnError) {
    ExpectErrors();
    // A failed load gives an empty list of roots, so a caller can't tell it from a scene without
    // objects except by the logged error.
    EXPECT_TRUE(SceneLoader::Load(root() / "Scenes/Nope.json").empty());
    EXPECT_TRUE(log.Contains((root() / "Scenes/Nope.json").generic_string() + ": can't read the scene file"));
}

TEST_F(ContentScenesTest, LayerSettingsNameTheLayersAndTheirCollisions) {
    // Needed before the lookups below, since the names checked come from the repository's settings
    // file.
    ASSERT_TRUE(ProjectSettings::Load(RepositoryContent()));
    const std::pair<const char*, int> expected[] = {
        {"Default", 0},      {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},    {"UI", 5},
        {"Character", 8},    {"Ragdoll", 9},       {"Ground", 10},        {"Trigger", 11}, {"Breakable", 12},
        {"NoCollision", 13}, {"Obstacle", 14},     {"Armor", 15}};
    for (auto [name, index] : expected) EXPECT_EQ(Layers::NameToLayer(name), index) << name;
    // Index 3 is one of the gaps in the table above, and an unnamed layer gives an empty name, not
    // an error.
    EXPECT_EQ(Layers::LayerToName(3), "");
    const int noCollision = Layers::NameToLayer("NoCollision");
    // Runs over the whole table, so it also covers NoCollision against itself.
    for (int layer = 0; layer < Layers::kCount; ++layer) EXPECT_FALSE(Layers::Collides(noCollision, layer)) << layer;
    // The mask has one bit for each layer it collides with, so no collisions at all means 0.
    EXPECT_EQ(Layers::CollisionMask(noCollision), 0);
    EXPECT_TRUE(Layers::Collides(Layers::NameToLayer("Character"), Layers::NameToLayer("Ground")));
    EXPECT_TRUE(Layers::Collides(Layers::NameToLayer("Ragdoll"), Layers::NameToLayer("Ragdoll")));
}

TEST_F(ContentScenesTest, BadLayerSettingsAreNamedAndSkipped) {
    ExpectErrors();
    // One text mixes five mistakes with valid entries. False reports the mistakes, but the valid
    // parts are still applied: Default, Rock and the pair of the two.
    EXPECT_FALSE(ProjectSettings::ApplyLayers(R"({
        "layers": {"Default": 0, "Lava": 40, "Mud": 0, "Rock": 7},
        "ignoreCollisions": [["Rock", "Sky"], ["Rock"], ["Rock", "Default"]],
        "colours": {}
    })",
                                              "Layers.json"));
    EXPECT_TRUE(log.Contains("Layers.json: unknown key 'colours'"));
    EXPECT_TRUE(log.Contains("Layers.json: layer 'Lava': the index must be an integer from 0 to 31, got 40"));
    // Indices are unique: Mud asks for 0, which Default took first, so the earlier entry keeps it.
    EXPECT_TRUE(log.Contains("Layers.json: layer 'Mud': index 0 is already 'Default'"));
    EXPECT_TRUE(log.Contains("Layers.json: ignoreCollisions: unknown layer 'Sky'"));
    EXPECT_TRUE(
        log.Contains("Layers.json: an ignoreCollisions entry must be [layer name, layer name or \"*\"], got an array"));
    // Exactly five: the unknown key, Lava, Mud, Sky and the pair with one name. A sixth would mean
    // that a valid entry was reported too, or one mistake twice.
    EXPECT_EQ(log.Count(engine::LogType::Error), 5u);
    EXPECT_EQ(Layers::NameToLayer("Rock"), 7);
    // An unknown name gives -1. Water is 4 in the repository's settings but is not in this text.
    EXPECT_EQ(Layers::NameToLayer("Water"), -1);  // the file gives the whole table
    // 7 is Rock and 0 is Default, the one valid pair in ignoreCollisions. Rock against itself was
    // never listed, so that still collides.
    EXPECT_FALSE(Layers::Collides(7, 0));
    EXPECT_TRUE(Layers::Collides(7, 7));
}

// The examples in the repository's content folder load as the format describes.
class ContentExamplesTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the examples are not
        // tried with a wrong layer table.
        ASSERT_TRUE(ProjectSettings::Load(RepositoryContent()));
        Engine().SetResources(std::make_unique<engine::FileResources>(RepositoryContent()));
    }
};

TEST_F(ContentExamplesTest, ExampleAssetAndTemplates) {
    Ref<ExampleSettings> settings = engine::Resources::Load<ExampleSettings>("Examples/ExampleSettings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->_title, "Example");
    // The asset's reference and a direct load must give the same template object, which shows that
    // both go through one cache.
    EXPECT_EQ(settings->_prefab.Get(), engine::Resources::Load<SceneObject>("Examples/ExampleWheel").Get());

    Ref<SceneObject> cart = engine::Resources::Load<SceneObject>("Examples/ExampleCart");
    ASSERT_TRUE(cart);
    // Compared through the name, so the check holds if the settings file gives Obstacle another
    // index.
    EXPECT_EQ(cart->layer(), Layers::NameToLayer("Obstacle"));
    auto* mover = cart->GetComponent<ExampleMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->_settings.Get(), settings.Get());
    // Must stop the test on failure because the lines below index into the list.
    ASSERT_EQ(mover->_wheels.size(), 2u);
    EXPECT_EQ(mover->_wheels[0]->_speed, 90);
    EXPECT_EQ(mover->_wheels[1]->_speed, 10);
    // The hub must be the one inside this cart, under Body/Back, and not one that belongs to
    // another template.
    EXPECT_EQ(mover->_wheels[1]->_hub.Get(), cart->transform().Find("Body/Back/Hub"));
}

TEST_F(ContentExamplesTest, ExampleScene) {
    auto garage = SceneLoader::Load(RepositoryContent() / "Scenes/Examples/ExampleGarage.json");
    ASSERT_EQ(garage.size(), 2u);
    // The path starts below the first root, so the root's own name is not part of it.
    auto* front = garage[0]->transform().Find("Cart/Body/Front")->sceneObject().GetComponent<ExampleSpinner>();
    EXPECT_EQ(front->_speed, 120);
    auto* watcher = garage[1]->GetComponent<ExampleMover>();
    // This reference crosses from the second root into the first, so paths in a scene file can
    // reach objects under any root.
    EXPECT_EQ(watcher->_body.Get(), &garage[0]->transform().Find("Cart/Body")->sceneObject());
    ASSERT_EQ(watcher->_wheels.size(), 1u);
    EXPECT_TRUE(watcher->_wheels[0]);
}

}  // namespace
}  // namespace contenttest
