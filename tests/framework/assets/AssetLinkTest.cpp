/*
 * Checks how a link that holds only a GUID finds, loads, copies and unloads its asset. The tests
 * start from the table and files that SetUp writes, with GUID constants for a template, a data
 * asset and three ways to fail. Step runs the engine's frames, so checks before it show what
 * happens at once and checks after it what is put off to a later frame. The log and files()
 * confirm what the link itself doesn't tell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/assets/GuidTableFixture.h"
#include "framework/core/assets/AssetLink.h"
#include "platform/core/Engine.h"

namespace game {
namespace {

// Level1.asset names this type in its JSON, so a load can be checked by the type of the object it
// gives.
class AssetLinkTestSettings : public DataAsset {
    ENGINE_TYPE(AssetLinkTestSettings, DataAsset)
};

// Content holds links as records of their GUID.
class AssetLinkTestHolder : public Behaviour {
    ENGINE_TYPE(AssetLinkTestHolder, Behaviour)

public:
    AssetLink _screen;
    std::vector<AssetLink> _levels;
    Ref<SceneObject> _kept;
    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("_screen", _screen);
        v("_levels", _levels);
        v("_kept", _kept);
    }
};

const std::string kScreen = "5f1c0a9e3b7d4c2a8e6f0b1d3c5a7e91";
const std::string kLevel = "a0b1c2d3e4f5061728394a5b6c7d8e9f";
const std::string kMissing = "00000000000000000000000000000bad";  // listed, but no file
const std::string kScene = "1234567890abcdef1234567890abcdef";    // not under Resources/
const std::string kUnknown = "ffffffffffffffffffffffffffffffff";  // not listed

class AssetLinkTest : public testing::GuidTableFixture {
protected:
    void SetUp() override {
        GuidTableFixture::SetUp();
        // A row is the 32-character GUID followed directly by the path, with no separator.
        // kUnknown is left out of the table, and kMissing gets a row but no file below.
        WriteTable(kScreen + "Assets/Resources/Screens/WinScreen.template\n" + kLevel +
                   "Assets/Resources/Levels/Level1.asset\n" + kMissing + "Assets/Resources/Levels/Gone.asset\n" +
                   kScene + "Assets/Scenes/Main.scene\n");
        WriteResource("Screens/WinScreen.template", "{}");
        WriteResource("Levels/Level1.asset", R"({"type": "AssetLinkTestSettings"})");
    }
};

// --- Loading ----------------------------------------------------------------------------------------------------

TEST_F(AssetLinkTest, LoadGivesTheTemplateOrDataAssetOfTheResourcePath) {
    AssetLink screen(kScreen);
    Ref<Object> template_ = screen.GetAsset();
    ASSERT_TRUE(template_);
    // The same GetAsset call gives a SceneObject for a .template file and the class named in the
    // JSON for an .asset file.
    EXPECT_TRUE(dynamic_cast<SceneObject*>(template_.Get()));
    EXPECT_EQ(template_->name(), "WinScreen");
    EXPECT_TRUE(screen.IsLoaded());

    AssetLink level(kLevel);
    Ref<Object> settings = level.GetAsset();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(dynamic_cast<AssetLinkTestSettings*>(settings.Get()));
    EXPECT_TRUE(level.IsLoaded());
}

TEST_F(AssetLinkTest, LoadOfWhatCantBeLoadedGivesNone) {
    for (const std::string& guid : {kMissing, kScene, kUnknown}) {
        AssetLink link(guid);
        EXPECT_EQ(link.GetAsset(), nullptr) << guid;
        EXPECT_FALSE(link.IsLoaded());
        EXPECT_EQ(link.GetInstance(), nullptr);
    }
}

TEST_F(AssetLinkTest, GetInstanceCopiesTheTemplateIntoTheScene) {
    AssetLink screen(kScreen);
    Ref<Object> copy = screen.GetInstance();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "WinScreen(Clone)");
    // The copy must not be the loaded template itself, or changes made to it would show up in
    // later copies.
    EXPECT_NE(copy, screen.GetAsset());
    EXPECT_TRUE(SceneObject::Find("WinScreen(Clone)"));
}

TEST_F(AssetLinkTest, DataAssetsHaveNoInstances) {
    ExpectErrors();
    EXPECT_EQ(AssetLink(kLevel).GetInstance(), nullptr);
    EXPECT_TRUE(log.Contains("AssetLink.Error can't make an instance of the data asset 'Level1'"));
}

TEST_F(AssetLinkTest, IsLoadedOnlyWhileTheLoadedObjectCarriesTheLinksName) {
    AssetLink screen(kScreen);
    Ref<Object> loaded = screen.GetAsset();
    ASSERT_TRUE(loaded);
    // The link's name is WinScreen: with the copy's suffix it still counts as a match, while
    // another name doesn't.
    loaded->SetName("WinScreen(Clone)");
    EXPECT_TRUE(screen.IsLoaded());
    loaded->SetName("LoseScreen");
    EXPECT_FALSE(screen.IsLoaded());
    EXPECT_EQ(screen.GetAsset(), nullptr);  // the resources give the same, wrongly named, object
}

TEST_F(AssetLinkTest, LoadAsyncCompletesInTheNextFrame) {
    AssetLink screen(kScreen);
    Ref<Object> got;
    int calls = 0;
    screen.GetAssetAsync([&](Ref<Object> asset) {
        ++calls;
        got = asset;
    });
    // Nothing has been called back yet, although the file exists: the result waits for the step.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(screen.IsLoaded());
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(screen.IsLoaded());
    EXPECT_EQ(got, screen.GetAsset());

    // Loaded: at once.
    screen.LoadAsync([&] { ++calls; });
    // One call from the step plus one made inside LoadAsync gives 2, with no second Step.
    EXPECT_EQ(calls, 2);
}

TEST_F(AssetLinkTest, LoadAsyncTwiceBeforeTheFirstCompletesCallsBackBoth) {
    AssetLink level(kLevel);
    int first = 0, second = 0;
    level.LoadAsync([&] { ++first; });
    level.LoadAsync([&] { ++second; });
    // The second request must neither replace the first callback nor finish early; a sum of 0
    // means that neither has run.
    EXPECT_EQ(first + second, 0);
    Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(level.IsLoaded());
}

TEST_F(AssetLinkTest, GetInstanceAsyncGivesACopy) {
    AssetLink screen(kScreen);
    Ref<Object> copy;
    screen.GetInstanceAsync([&](Ref<Object> made) { copy = made; });
    Step();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "WinScreen(Clone)");
}

TEST_F(AssetLinkTest, LoadAsyncOfALinkThatIsNoResourceLogsItAndCallsBackWithNone) {
    ExpectErrors();
    struct Case {
        std::string guid;
        std::string message;
    };
    const Case cases[] = {
        {kScene, "AssetLink.Error can't load guid '" + kScene +
                     "', path 'Assets/Scenes/Main.scene' : it is not under Resources/"},
        {kUnknown, "AssetLink.Error can't load guid '" + kUnknown + "', path '' : the guid is not in the table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guid);
        // The log is emptied for each case, so the single error counted below belongs to this link
        // alone.
        log.Clear();
        AssetLink link(c.guid);
        int calls = 0;
        Ref<Object> got;
        link.GetAssetAsync([&](Ref<Object> asset) {
            ++calls;
            got = asset;
        });
        // No Step comes before this check: a link without a resource path has nothing to wait for,
        // so the callback runs within GetAssetAsync itself.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got, nullptr);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
        EXPECT_TRUE(log.Contains(c.message));
    }
}

TEST_F(AssetLinkTest, LoadAsyncOfAMissingResourceCallsBackWithNoneAndLogsIt) {
    ExpectErrors();
    AssetLink gone(kMissing);
    int calls = 0;
    Ref<Object> got;
    gone.GetAssetAsync([&](Ref<Object> asset) {
        ++calls;
        got = asset;
    });
    // Here the path is under Resources/, so the load gets a frame to find that the file is absent.
    // The message names the resource without its folder prefix and extension.
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_FALSE(gone.IsLoaded());
    EXPECT_TRUE(log.Contains("AssetLink.Error can't load guid '" + kMissing +
                             "', path 'Assets/Resources/Levels/Gone.asset' : no resource 'Levels/Gone'"));
}

TEST_F(AssetLinkTest, LoadCompletingAfterTheLinkIsGoneStillCallsBack) {
    int calls = 0;
    {
        // The inner scope destroys the link while its load is pending. The counter lives outside
        // it because the callback still writes to it later.
        AssetLink level(kLevel);
        level.LoadAsync([&] { ++calls; });
    }
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetLinkTest, MovedLinkReceivesItsPendingLoad) {
    std::vector<AssetLink> links;
    links.emplace_back(kLevel);
    // The empty callback asks for the load alone. Growing the vector then puts the link at a new
    // address, so a load that kept the old one would write its result into freed memory.
    links.front().LoadAsync({});
    for (int i = 0; i < 8; ++i) links.emplace_back(kScreen);  // reallocates
    Step();
    EXPECT_TRUE(links.front().IsLoaded());
}

// --- Unloading ----------------------------------------------------------------------------------------------------

TEST_F(AssetLinkTest, UnloadOfADataAssetDropsItAtOnce) {
    AssetLink level(kLevel);
    level.Load();
    ASSERT_TRUE(files().IsLoaded("Levels/Level1"));
    level.Unload();
    EXPECT_FALSE(files().IsLoaded("Levels/Level1"));
    EXPECT_FALSE(level.IsLoaded());
}

TEST_F(AssetLinkTest, UnloadOfATemplateDropsUnusedAssetsOneFrameLater) {
    AssetLink screen(kScreen);
    screen.Load();
    // Another resource nobody refers to goes with it; one that a live object's field names stays.
    WriteResource("Screens/Other.template", "{}");
    Resources::LoadTemplate("Screens/Other");
    WriteResource("Screens/Used.template", "{}");
    // The holder's _kept field is what saves Used from being dropped. The result of loading Other
    // is thrown away, so nothing refers to it.
    SceneObject::Create("Holder")->AddComponent<AssetLinkTestHolder>()->_kept = Resources::LoadTemplate("Screens/Used");
    ASSERT_TRUE(files().IsLoaded("Screens/Used"));

    screen.Unload();
    EXPECT_FALSE(screen.IsLoaded());
    // The link lets go at once, while the resources still hold the template until the step.
    EXPECT_TRUE(files().IsLoaded("Screens/WinScreen"));
    EXPECT_TRUE(files().IsLoaded("Screens/Other"));
    Step();
    EXPECT_FALSE(files().IsLoaded("Screens/WinScreen"));
    EXPECT_FALSE(files().IsLoaded("Screens/Other"));
    EXPECT_TRUE(files().IsLoaded("Screens/Used"));
}

TEST_F(AssetLinkTest, UnloadOfWhatIsNotLoadedDoesNothing) {
    AssetLink screen(kScreen);
    screen.Unload();
    screen.Dispose();
    // Two frames give a drop that was wrongly scheduled the time to run and show itself.
    Step(2);
    EXPECT_FALSE(files().IsLoaded("Screens/WinScreen"));
}

// --- Links in content ---------------------------------------------------------------------------------------------

TEST_F(AssetLinkTest, ContentHoldsLinksByGuidAndCopiesKeepThem) {
    // The keys under "fields" are the names that VisitFields of the holder gives.
    WriteResource("Screens/Manager.template", R"({"components": [{"type": "AssetLinkTestHolder", "fields": {
        "_screen": {"AssetGuid": ")" + kScreen + R"("},
        "_levels": [{"AssetGuid": ")" + kLevel + R"("}, {"AssetGuid": ")" +
                                                  kUnknown + R"("}]
    }}]})");
    Ref<SceneObject> manager = Resources::LoadTemplate("Screens/Manager");
    ASSERT_TRUE(manager);
    Ref<SceneObject> copy = Instantiate(*manager);
    auto* holder = copy->GetComponent<AssetLinkTestHolder>();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->_screen.ResourcePath(), "Screens/WinScreen");
    ASSERT_EQ(holder->_levels.size(), 2u);
    EXPECT_EQ(holder->_levels[0].Name(), "Level1");
    // An unknown GUID keeps its place in the list and just resolves to an empty path.
    EXPECT_EQ(holder->_levels[1].FullPath(), "");
    EXPECT_TRUE(holder->_screen.GetAsset());
}

}  // namespace
}  // namespace game
