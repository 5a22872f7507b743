/*
 * Checks the kinds of singleton the framework offers: a component on a scene object, a plain
 * object, a data asset, and a component that loads and saves. Each is created or looked up at the
 * first Instance() read and kept until the engine is reset, while HasInstance() asks without
 * creating. The small classes at the top carry counters and marker values, so a test can tell
 * where an instance came from and how often its callbacks ran. The fixture gives each test fresh
 * counters and an empty in-memory resource store.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/core/singletons/AssetSingleton.h"
#include "framework/core/singletons/DataSaverBase.h"
#include "framework/core/singletons/DontDestroyEntity.h"
#include "framework/core/singletons/Singleton.h"
#include "framework/core/singletons/SingletonComponent.h"
#include "platform/content/FileResources.h"
#include "platform/content/Resources.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

namespace game {
namespace {

// Kept outside the component because the singleton makes its own instances, and the counts must
// outlive any one of them. They need clearing wherever a new engine state begins.
struct Counters {
    int initialized = 0;
    int awoken = 0;
};
Counters counters;

class AudioDirector : public SingletonComponent<AudioDirector> {
    ENGINE_TYPE(AudioDirector, SingletonComponent<AudioDirector>)

public:
    // Marks the source of an instance: the tests set a different value on each candidate, and 0
    // means a newly made one.
    int _volume = 0;
    bool awokeBeforeInitialize = false;
    // Records whether Awake had already run. That reading is sound only if counters.awoken was 0
    // before the instance was made.
    void Initialize() override {
        SingletonComponent::Initialize();
        ++counters.initialized;
        awokeBeforeInitialize = counters.awoken > 0;
    }
    void VisitFields(FieldVisitor& v) override {
        Behaviour::VisitFields(v);
        v("_volume", _volume);
    }

protected:
    void Awake() override { ++counters.awoken; }
};

class LocalAudioDirector : public AudioDirector {
    ENGINE_TYPE(LocalAudioDirector, AudioDirector)
};

class Scoreboard : public Singleton<Scoreboard> {
public:
    int initializeCalls = 0;
    void Initialize() override { ++initializeCalls; }
};

class TuningSettings : public AssetSingleton<TuningSettings> {
    ENGINE_TYPE(TuningSettings, AssetSingleton<TuningSettings>)

public:
    // The initial 3 stands for a freshly made asset; tests set 9 to recognise a particular one.
    float _speed = 3;
};

class ProgressKeeper : public DataSaverBase<ProgressKeeper> {
    ENGINE_TYPE(ProgressKeeper, DataSaverBase<ProgressKeeper>)

public:
    int loads = 0;
    int saves = 0;
    void SaveData() override { ++saves; }
    void LoadData() override { ++loads; }
};

class SingletonTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        counters = {};
        auto resources = std::make_unique<engine::MemoryResources>();
        // The plain pointer is taken before ownership moves to the engine. It is for adding assets
        // later and must not be used once other resources have been set; the tests that set their
        // own do not touch it.
        resources_ = resources.get();
        Engine().SetResources(std::move(resources));
    }
    engine::MemoryResources* resources_ = nullptr;
};

TEST_F(SingletonTest, FirstReadCreatesOnceAndInitializesOnce) {
    EXPECT_FALSE(AudioDirector::HasInstance());
    // Checked before the first Instance() call, since that call would create the object and hide a
    // HasInstance() that creates.
    EXPECT_FALSE(SceneObject::Find("AudioDirector")) << "HasInstance must not create";

    Ref<AudioDirector> first = AudioDirector::Instance();
    Ref<AudioDirector> second = AudioDirector::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(AudioDirector::HasInstance());
    EXPECT_EQ(counters.initialized, 1);
    EXPECT_TRUE(first->awokeBeforeInitialize) << "the creation callback runs before Initialize";
    EXPECT_EQ(first->sceneObject().name(), "AudioDirector");
    EXPECT_TRUE(first->sceneObject().IsDontDestroyOnLoad());
}

TEST_F(SingletonTest, LookupOrderIsSceneObjectThenTemplateThenNewObject) {
    struct Case {
        bool inScene;
        bool withTemplate;
        int expectedVolume;
        const char* expectedName;
    };
    const Case cases[] = {
        {true, true, 1, "AudioDirector"},           // the scene object wins over the template
        {false, true, 2, "AudioDirector(Clone)"},   // the template wins over a new object, and keeps the copy's name
        {false, false, 0, "AudioDirector"},         // a bare new object with constructor defaults
    };
    for (const Case& c : cases) {
        // The instance from the previous case would otherwise be returned again, and no lookup
        // would take place. The counters and resources start afresh for the same reason.
        engine::Reset();
        counters = {};
        auto resources = std::make_unique<engine::MemoryResources>();
        if (c.withTemplate) {
            Ref<SceneObject> prefab = SceneObject::CreateTemplate("AudioDirector");
            prefab->AddComponent<AudioDirector>()->_volume = 2;
            resources->AddTemplate("Managers/AudioDirector", prefab);
        }
        Engine().SetResources(std::move(resources));
        // Made after the reset and before the first read, because the scene is searched at that
        // read. In the first case the scene object has 1 and the template 2, so the expected 1
        // shows which was taken.
        if (c.inScene) SceneObject::Create("AudioDirector")->AddComponent<AudioDirector>()->_volume = 1;

        Ref<AudioDirector> instance = AudioDirector::Instance();
        ASSERT_TRUE(instance);
        EXPECT_EQ(instance->_volume, c.expectedVolume) << c.expectedName;
        EXPECT_EQ(instance->sceneObject().name(), c.expectedName);
        // Whichever way the instance was found, it is initialized exactly once.
        EXPECT_EQ(counters.initialized, 1);
    }
}

TEST_F(SingletonTest, DerivedComponentOnTheNamedObjectCounts) {
    SceneObject::Create("AudioDirector")->AddComponent<LocalAudioDirector>();
    Ref<AudioDirector> instance = AudioDirector::Instance();
    // The object is found by the base type's name, and a component of a derived type on it is
    // accepted as the instance.
    EXPECT_TRUE(instance.As<LocalAudioDirector>());
}

TEST_F(SingletonTest, InactiveNamedObjectIsNotFound) {
    Ref<SceneObject> hidden = SceneObject::Create("AudioDirector");
    hidden->AddComponent<AudioDirector>()->_volume = 7;
    hidden->SetActive(false);
    // The search passes over the inactive object and a new one is made, whose volume is 0 and not
    // 7.
    EXPECT_NE(AudioDirector::Instance()->_volume, 7);
}

TEST_F(SingletonTest, DestroyedInstanceReadsAsDestroyedAndIsNotReplaced) {
    Ref<AudioDirector> instance = AudioDirector::Instance();
    Destroy(instance->sceneObject());
    Step();
    // The singleton still holds its reference, so it counts as having an instance although the
    // object is gone. Callers have to test the reference itself; reading through it throws.
    EXPECT_TRUE(AudioDirector::HasInstance());
    EXPECT_FALSE(AudioDirector::Instance());
    EXPECT_THROW((void)AudioDirector::Instance()->_volume, engine::MissingReferenceError);
    // Still 1 after further reads: a destroyed instance is not made again. Only a reset clears the
    // way for a new one.
    EXPECT_EQ(counters.initialized, 1);
}

TEST_F(SingletonTest, ResetForgetsEveryInstance) {
    AudioDirector::Instance();
    Scoreboard::Instance();
    engine::Reset();
    EXPECT_FALSE(AudioDirector::HasInstance());
    EXPECT_FALSE(Scoreboard::HasInstance());
}

TEST_F(SingletonTest, PlainSingletonIsConstructedAndInitializedOnFirstRead) {
    EXPECT_FALSE(Scoreboard::HasInstance());
    Scoreboard& a = Scoreboard::Instance();
    Scoreboard& b = Scoreboard::Instance();
    EXPECT_EQ(&a, &b);
    // Two reads give the same object, and Initialize ran for the first of them only.
    EXPECT_EQ(a.initializeCalls, 1);
}

TEST_F(SingletonTest, AssetSingletonLoadsTheAssetNamedAfterItsType) {
    Ref<TuningSettings> asset = DataAsset::Create<TuningSettings>();
    asset->_speed = 9;
    resources_->AddAsset("TuningSettings", asset);
    EXPECT_EQ(TuningSettings::AssetName(), "TuningSettings");
    EXPECT_EQ(TuningSettings::Instance()->_speed, 9);
    // The loaded asset itself is handed out, not a copy, so changes made through the singleton are
    // seen in the asset.
    EXPECT_EQ(TuningSettings::Instance(), asset);
}

TEST_F(SingletonTest, UnloadingUnusedAssetsNeverFreesTheAssetSingletonsInstance) {
    test::TempDirectory content("asset-singleton");
    std::filesystem::create_directories(content.path() / "Resources");
    // The file names only the type, so loading it gives the initial speed of 3.
    std::ofstream(content.path() / "Resources" / "TuningSettings.asset") << R"({"type": "TuningSettings"})";
    Engine().SetResources(std::make_unique<engine::FileResources>(content.path()));

    Ref<TuningSettings> kept = TuningSettings::Instance();
    ASSERT_TRUE(kept);
    // Changed in memory only. If the asset were freed and loaded again, the speed would be back at
    // 3, so the 9 below shows that it stayed loaded.
    kept->_speed = 9;
    Resources::UnloadUnusedAssets();  // no scene object refers to it: only the holder does
    Step();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->_speed, 9);
    EXPECT_EQ(TuningSettings::Instance(), kept);
}

TEST_F(SingletonTest, MissingAssetIsLoggedAndAnEmptyOneStandsIn) {
    ExpectErrors();
    Ref<TuningSettings> asset = TuningSettings::Instance();
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->_speed, 3);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find resource of TuningSettings"), 1u);
    TuningSettings::Instance();
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << "logged once, the stand-in is kept";
}

TEST_F(SingletonTest, DataSaverLoadsAtCreationAndSavesOnEveryPauseOnly) {
    Ref<ProgressKeeper> keeper = ProgressKeeper::Instance();
    EXPECT_EQ(keeper->loads, 1);
    EXPECT_EQ(keeper->saves, 0);
    Engine().SetPaused(true);
    Engine().SetPaused(false);
    // Two pauses give two saves. Neither the resume between them nor the quit afterwards adds one,
    // so progress made after the last pause is not saved by quitting.
    Engine().SetPaused(true);
    Engine().Quit();
    EXPECT_EQ(keeper->saves, 2);
    EXPECT_EQ(keeper->loads, 1);
}

TEST_F(SingletonTest, DontDestroyEntityMarksItsRoot) {
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<SceneObject> child = SceneObject::Create("Child", &root->transform());
    EXPECT_FALSE(root->IsDontDestroyOnLoad());
    // The component sits on the child, but the mark is set on the topmost object of its hierarchy.
    child->AddComponent<DontDestroyEntity>();
    EXPECT_TRUE(root->IsDontDestroyOnLoad());
}

}  // namespace
}  // namespace game
