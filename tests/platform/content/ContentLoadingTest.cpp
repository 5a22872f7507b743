/*
 * Checks how long loaded resources live: when an asynchronous request finishes, when loads share
 * one object, and what unloading removes. Requests and destruction both take effect across frames,
 * so the tests call Step to run a frame and look at the state before and after it. What IsLoaded
 * says about the cache can change at once, while a Ref turns empty only when its object is
 * destroyed. Much of the checking lies in keeping those two apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestTypes.h"
#include "platform/content/Resources.h"
#include "platform/core/Objects.h"

namespace contenttest {
namespace {

using engine::Resources;
using engine::SceneObject;

class ContentLoadingTest : public ContentTest {
protected:
    // Only writes the files; nothing is loaded yet, so each test starts with both paths unread.
    void SetUp() override {
        ContentTest::SetUp();
        Write("Resources/Easy.asset", R"({"type": "ExampleSettings", "fields": {"_lives": 5}})");
        Write("Resources/Crate.template", R"({"components": [{"type": "ExampleSpinner"}]})");
    }
};

TEST_F(ContentLoadingTest, AsyncLoadsCompleteInALaterFrame) {
    // Declared before the requests because their callbacks write to it by reference.
    std::vector<std::string> order;
    auto first = Resources::LoadAsync<ExampleSettings>("Easy");
    // A second request for the same path gets its own request object and its own callback, but
    // must end with the same asset as the first.
    auto second = Resources::LoadAsync<ExampleSettings>("Easy");
    auto crate = Resources::LoadAsync<SceneObject>("Crate");
    auto missing = Resources::LoadAsync<ExampleSettings>("Missing");
    // Asking for a component type on a template path gives that component on the template's root.
    auto spinner = Resources::LoadAsync<ExampleSpinner>("Crate");
    first->OnCompleted([&] { order.push_back("first"); });
    second->OnCompleted([&] { order.push_back("second"); });
    EXPECT_FALSE(first->isDone());
    EXPECT_FALSE(resources().IsLoaded("Easy"));  // nothing is read inside the call
    Step();
    ASSERT_TRUE(first->isDone() && second->isDone() && crate->isDone() && missing->isDone());
    // Callbacks run in the order the requests were made.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    ASSERT_TRUE(first->asset());
    EXPECT_EQ(first->As<ExampleSettings>()->_lives, 5);
    EXPECT_EQ(second->asset().Get(), first->asset().Get());
    EXPECT_EQ(Resources::Load<ExampleSettings>("Easy").Get(), first->asset().Get());
    EXPECT_EQ(crate->As<SceneObject>().Get(), Resources::Load<SceneObject>("Crate").Get());
    // A missing file still completes its request, with an empty asset and full progress, so code
    // waiting on isDone can't wait forever.
    EXPECT_FALSE(missing->asset());
    EXPECT_EQ(spinner->As<ExampleSpinner>().Get(), Resources::Load<ExampleSpinner>("Crate").Get());
    EXPECT_EQ(Resources::Load<ExampleSpinner>("Crate").Get(), crate->As<SceneObject>()->GetComponent<ExampleSpinner>());
    EXPECT_EQ(missing->progress(), 1.0f);
}

TEST_F(ContentLoadingTest, ARequestPostedByReplacedResourcesCompletesEmpty) {
    auto request = Resources::LoadAsync<ExampleSettings>("Easy");
    // Replaces the resources between the request and the frame that would have served it. The
    // request must still finish, since its caller may be waiting, but it gets no asset from either
    // the old or the new resources.
    Engine().SetResources(std::make_unique<engine::MemoryResources>());
    Step();
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->asset());
}

TEST_F(ContentLoadingTest, UnloadDestroysTheAssetAndTheNextLoadReadsItAgain) {
    Ref<ExampleSettings> before = Resources::Load<ExampleSettings>("Easy");
    Resources::UnloadAsset(*before);
    // The path leaves the cache inside the call, so the Load that follows reads the file anew even
    // though no frame has run.
    EXPECT_FALSE(resources().IsLoaded("Easy"));
    Ref<ExampleSettings> after = Resources::Load<ExampleSettings>("Easy");
    EXPECT_NE(after.Get(), before.Get());
    Step();
    // Looked at after a frame, by which time the unloaded object has been destroyed; the new one
    // with the same path is unaffected.
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
}

TEST_F(ContentLoadingTest, UnloadOfSomethingNotLoadedIsAnError) {
    ExpectErrors();
    // A template made in code has no path in the cache, so it can't be unloaded. The call reports
    // that and leaves the object alive.
    Ref<SceneObject> made = SceneObject::CreateTemplate("Made");
    Resources::UnloadAsset(*made);
    EXPECT_TRUE(log.Contains("Unload: 'Made' is not a loaded resource"));
    EXPECT_TRUE(made);
}

TEST_F(ContentLoadingTest, UnloadUnusedKeepsWhatLiveFieldsReferTo) {
    // Builds a chain to follow: Held refers to Hard through `_fallback`, and Hard refers to the
    // Crate template through `_prefab`.
    Write("Resources/Hard.asset", R"({"type": "ExampleSettings", "fields": {"_prefab": {"template": "Crate"}}})");
    Write("Resources/Held.asset", R"({"type": "ExampleSettings", "fields": {"_fallback": {"asset": "Hard"}}})");
    Write("Resources/Wheel.template", R"({"children": [{"name": "Hub", "components": [{"type": "ExampleSpinner"}]}]})");
    Write("Resources/Loose.template", R"({})");
    Write("Resources/Copied.template", R"({"components": [{"type": "ExampleSpinner"}]})");

    Ref<ExampleSettings> easy = Resources::Load<ExampleSettings>("Easy");  // held only by a local: not a user
    Ref<ExampleSettings> held = Resources::Load<ExampleSettings>("Held");
    Ref<SceneObject> wheel = Resources::Load<SceneObject>("Wheel");
    Ref<SceneObject> loose = Resources::Load<SceneObject>("Loose");
    Ref<SceneObject> copied = Resources::Load<SceneObject>("Copied");
    // Copied now has a living copy in the scene, which tests whether an instance counts as a use
    // of its template.
    Ref<SceneObject> copy = engine::Instantiate(*copied);

    // A live scene object refers to Held (which refers on to Hard, which refers to Crate) and to a part of Wheel.
    Ref<SceneObject> user = SceneObject::Create("User");
    auto* fields = user->AddComponent<AllFields>();
    fields->_settings = held;
    // The reference goes to a component on Wheel's child Hub, not to the root, and must still keep
    // the whole of Wheel loaded.
    fields->_spinner = wheel->transform().Find("Hub")->sceneObject().GetComponent<ExampleSpinner>();

    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(resources().IsLoaded("Held"));
    EXPECT_TRUE(resources().IsLoaded("Hard"));
    // Crate is two steps away from the live object, by way of Held and Hard, so the search for
    // users has to follow assets as well as scene objects.
    EXPECT_TRUE(resources().IsLoaded("Crate"));
    EXPECT_TRUE(resources().IsLoaded("Wheel"));
    EXPECT_FALSE(resources().IsLoaded("Easy"));
    EXPECT_FALSE(resources().IsLoaded("Loose"));
    EXPECT_FALSE(resources().IsLoaded("Copied"));  // a copy refers to itself, not to its template
    // The frame lets the unloaded assets be destroyed, so the Refs below can show it.
    Step();
    EXPECT_FALSE(easy);
    EXPECT_FALSE(loose);
    EXPECT_FALSE(copied);
    EXPECT_TRUE(copy);
    EXPECT_TRUE(held && wheel);

    // Once the user is gone, so is everything it kept.
    engine::Destroy(user);
    // This frame finishes destroying the user, which must be gone before the sweep or its fields
    // would still count as uses. The Step after the sweep then destroys the assets it released.
    Step();
    Resources::UnloadUnusedAssets();
    Step();
    EXPECT_FALSE(held);
    EXPECT_FALSE(wheel);
    // Crate had only Hard to keep it, so it goes in the same sweep as the chain above it.
    EXPECT_FALSE(resources().IsLoaded("Crate"));
}

}  // namespace
}  // namespace contenttest
