/*
 * Pins down the settings assets: default texts, field names that content relies on, the choice of
 * a device tier by memory, and the way quality and physics values reach the engine. Most tests
 * create an asset in code, set the fake device or engine settings, make one call and read the
 * settings back. Several calls change state as they go: a storage remembers its tier, and applying
 * physics writes into the info it is given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/startup/BuildObjectsLinker.h"
#include "framework/core/startup/CurvesStorage.h"
#include "framework/core/startup/DeviceSpecificSettingsStorage.h"
#include "framework/core/startup/FrameRateUtility.h"
#include "framework/core/startup/GameSettings.h"
#include "framework/core/startup/MultiPlatformBoolInfo.h"
#include "framework/core/startup/MultiPlatformDeviceSpecificSettingsStorage.h"
#include "framework/core/startup/MultiPlatformFloatInfo.h"
#include "framework/core/startup/MultiPlatformIntInfo.h"
#include "framework/core/startup/MultiPlatformStringInfo.h"
#include "framework/core/startup/PhysicsUtils.h"
#include "framework/core/startup/QualityUtility.h"
#include "framework/core/startup/TextsSettings.h"
#include "platform/content/Resources.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Lists the names a type reports through VisitFields, in the order it visits them. The names are
// copied into strings, so the result outlives the target, which in several calls is a temporary
// asset.
template <class T>
std::vector<std::string> FieldNames(T& target) {
    engine::FieldCollector collector;
    target.VisitFields(collector);
    std::vector<std::string> names;
    for (const auto& entry : collector.fields) names.emplace_back(entry.name);
    return names;
}

class SettingsAssetsTest : public test::EngineTest {
protected:
    // Makes one tier per bound, in the given order, and marks the first as weak. Tiers({2048,
    // 8192}) gives a weak "tier0" up to 2048 and a normal "tier1" up to 8192.
    Ref<DeviceSpecificSettingsStorage> Tiers(std::vector<float> bounds) {
        Ref<DeviceSpecificSettingsStorage> storage = DataAsset::Create<DeviceSpecificSettingsStorage>();
        for (size_t i = 0; i < bounds.size(); ++i) {
            DeviceSpecificInfo info;
            info.QualityName = "tier" + std::to_string(i);
            info.ShouldConsiderWeak = i == 0;
            info.MaxSystemMemory = bounds[i];
            storage->QualityInfos.push_back(info);
        }
        return storage;
    }
};

TEST_F(SettingsAssetsTest, TextsDefaults) {
    Ref<TextsSettings> texts = DataAsset::Create<TextsSettings>();
    // Holds references into the asset, so `texts` has to live as long as the table.
    struct Case {
        const std::string& value;
        const char* expected;
    };
    const Case cases[] = {
        {texts->PlayerDefaultName, "Player"},
        {texts->LevelFormat, "Level {0}"},
        {texts->BonusLevel, "Bonus Level"},
        {texts->BonusLevelFormat, "Bonus Level {0}"},
        {texts->DayFormat, "Day {0}"},
        {texts->CurrencyReward, "Reward {0}"},
        {texts->CurrencyAdditionalReward, "+{0}"},
        {texts->ChestText, "Chest"},
        {texts->UnlockRandomFormat, "Unlock random for {0}"},
        {texts->GetMoneyForAd, "Get money\n{0}"},
        {texts->ChestRoomInfo, "Get in chest room"},
        {texts->Unlocked, "Unlocked"},
        {texts->Use, "Use"},
        {texts->Used, "Used"},
        {texts->Play, "Play"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected);
    // Content fills the texts by these names, in this order.
    EXPECT_EQ(FieldNames(*texts), (std::vector<std::string>{
                                      "PlayerDefaultName", "LevelFormat", "BonusLevel", "BonusLevelFormat", "DayFormat",
                                      "CurrencyReward", "CurrencyAdditionalReward", "ChestText", "UnlockRandomFormat",
                                      "GetMoneyForAd", "ChestRoomInfo", "Unlocked", "Use", "Used", "Play"}));
}

TEST_F(SettingsAssetsTest, ContentNamesOfTheSettings) {
    Ref<GameSettings> game = DataAsset::Create<GameSettings>();
    // The names are the link between the content and the fields. Renaming a field in code breaks
    // this check before it leaves existing content without a match.
    EXPECT_EQ(FieldNames(*game), (std::vector<std::string>{"MainCurrencyPerKilledCharacter"}));
    DeviceSpecificInfo tier;
    EXPECT_EQ(FieldNames(tier),
              (std::vector<std::string>{"QualityName", "ShouldConsiderWeak", "PipelineAsset", "MaxSystemMemory"}));
    EXPECT_EQ(FieldNames(*Tiers({})), (std::vector<std::string>{"QualityInfos"}));
    PhysicsSetupInfo physics;
    EXPECT_EQ(FieldNames(physics), (std::vector<std::string>{"FixedTimeStep", "DefaultSolverIterations",
                                                             "DefaultSolverVelocityIterations"}));
    MultiPlatformIntInfo pair;
    EXPECT_EQ(FieldNames(pair), (std::vector<std::string>{"_android", "_ios"}));
    EXPECT_EQ(FieldNames(*DataAsset::Create<BuildObjectsLinker>()), (std::vector<std::string>{"_linked"}));
    EXPECT_EQ(FieldNames(*DataAsset::Create<CurvesStorage>()), (std::vector<std::string>{"PingPong"}));
}

TEST_F(SettingsAssetsTest, DeviceTierIsTheFirstWithAStrictlyHigherBoundElseTheLast) {
    struct Case {
        int memory;
        int expectedIndex;
    };
    const Case cases[] = {
        {1000, 0},                         // below the first bound
        {2048, 1},                         // equal to a bound: strict, so the next tier
        {2049, 1},  {4095, 1}, {4096, 2},  // equal to the last bound: no tier is above, so the last
        {16384, 2},                        // above every bound
        {0, 0},     {-5, 0},               // a nonsense size is still below every bound
    };
    for (const Case& c : cases) {
        Engine().device().systemMemorySize = c.memory;
        // A new storage is needed for each case because the tier is kept after the first request.
        // The two equal bounds tell "first match" from "last match": 2049 is below both and must
        // give index 1, while 4096 is below neither and falls through to index 2.
        Ref<DeviceSpecificSettingsStorage> storage = Tiers({2048, 4096, 4096});
        // -1 means that no tier has been chosen yet; the request on the next line sets the index.
        EXPECT_EQ(storage->QualityIndex(), -1);
        DeviceSpecificInfo tier = storage->CurrentDeviceSpecific();
        EXPECT_EQ(storage->QualityIndex(), c.expectedIndex) << "memory " << c.memory;
        EXPECT_EQ(tier.QualityName, "tier" + std::to_string(c.expectedIndex)) << "memory " << c.memory;
    }
}

TEST_F(SettingsAssetsTest, DeviceTierIsComputedOnceAndCached) {
    Engine().device().systemMemorySize = 1000;
    Ref<DeviceSpecificSettingsStorage> storage = Tiers({2048, 8192});
    EXPECT_TRUE(storage->CurrentDeviceSpecific().ShouldConsiderWeak);
    // A fresh choice with 4000 would pass the 2048 bound and give the second tier, which is not
    // weak. Still getting a weak tier proves that the first answer was kept.
    Engine().device().systemMemorySize = 4000;
    EXPECT_TRUE(storage->CurrentDeviceSpecific().ShouldConsiderWeak) << "the tier holds for the asset's load";
    EXPECT_EQ(storage->QualityIndex(), 0);
}

TEST_F(SettingsAssetsTest, NoTiersIsAnErrorAndADefaultTier) {
    ExpectErrors();
    Ref<DeviceSpecificSettingsStorage> storage = Tiers({});
    DeviceSpecificInfo tier = storage->CurrentDeviceSpecific();
    EXPECT_FALSE(tier.ShouldConsiderWeak);
    // With no tiers there is no last one to fall back on, so the index stays at -1 although a tier
    // was requested.
    EXPECT_EQ(storage->QualityIndex(), -1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "has no QualityInfos"), 1u);

    // The level is noted first because the index of -1 must not end up in the engine as a quality
    // level.
    const int before = Engine().settings().qualityLevel;
    QualityUtility::ApplyQuality(storage);
    EXPECT_EQ(Engine().settings().qualityLevel, before) << "no tier, no quality change";
}

TEST_F(SettingsAssetsTest, ApplyQualitySetsTheTierIndex) {
    // 3000 is not below 2048 but is below 4096, so the second tier is chosen and the quality level
    // becomes 1.
    Engine().device().systemMemorySize = 3000;
    Ref<DeviceSpecificSettingsStorage> storage = Tiers({2048, 4096, 8192});
    storage->QualityInfos[1].PipelineAsset = DataAsset::Create<GameSettings>();  // any asset: no effect headless
    QualityUtility::ApplyQuality(storage);
    EXPECT_EQ(Engine().settings().qualityLevel, 1);
    // This overload takes the index from the caller and chooses nothing itself. Going from 1 to 0
    // makes the change visible.
    QualityUtility::ApplyQuality(DeviceSpecificInfo{}, 0);
    EXPECT_EQ(Engine().settings().qualityLevel, 0);
}

TEST_F(SettingsAssetsTest, ApplyQualityOfNullStorageIsLogged) {
    ExpectErrors();
    // A null storage must end in a single logged error and not in a crash.
    QualityUtility::ApplyQuality(Ref<DeviceSpecificSettingsStorage>());
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

TEST_F(SettingsAssetsTest, MultiPlatformValueIsTheAndroidValueEverywhere) {
    // The two values of each pair differ, so an answer taken from the iOS side would show. On both
    // platforms the first value is expected, for example 3 and not 7.
    for (engine::RuntimePlatform platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer}) {
        Engine().device().platform = platform;
        EXPECT_EQ(MultiPlatformIntInfo(3, 7).Value(), 3);
        EXPECT_FLOAT_EQ(MultiPlatformFloatInfo(0.5f, 2.0f).Value(), 0.5f);
        EXPECT_EQ(MultiPlatformStringInfo("android", "ios").Value(), "android");
        EXPECT_FALSE(MultiPlatformBoolInfo(false, true).Value());
        Ref<DeviceSpecificSettingsStorage> android = Tiers({1});
        MultiPlatformDeviceSpecificSettingsStorage storages(android, Tiers({2}));
        // Compares the assets themselves: the pair must return the same storage it was given and
        // not an equal copy.
        EXPECT_EQ(storages.Value(), android);
    }
    EXPECT_TRUE(MultiPlatformBoolInfo::AllInclude.Value());
}

TEST_F(SettingsAssetsTest, PhysicsPresets) {
    // Fields in order: step length in seconds, solver iterations, velocity iterations. The
    // optimized preset steps 20 times a second with 2 solver iterations, the default one 50 times
    // with 6.
    EXPECT_EQ(PhysicsSetupInfo::Optimized, (PhysicsSetupInfo{0.05f, 2, 1}));
    EXPECT_EQ(PhysicsSetupInfo::Default, (PhysicsSetupInfo{0.02f, 6, 1}));
    // A fresh info holds -1 everywhere, which Apply takes as "keep what the engine has".
    EXPECT_EQ(PhysicsSetupInfo{}, (PhysicsSetupInfo{-1, -1, -1}));
}

TEST_F(SettingsAssetsTest, PhysicsApplyKeepsTheEngineValuesForNegativeFields) {
    // These starting values differ from both presets and from -1, so a value that was kept cannot
    // be mistaken for one that was applied.
    engine::Time::SetFixedDeltaTime(0.025f);
    Engine().settings().solverIterations = 9;
    Engine().settings().solverVelocityIterations = 3;

    PhysicsSetupInfo fresh;
    PhysicsUtils::Apply(fresh);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.025f);
    EXPECT_EQ(Engine().settings().solverIterations, 9);
    EXPECT_EQ(Engine().settings().solverVelocityIterations, 3);
    // Apply works in both directions: a field of 0 or more goes to the engine, and a negative one
    // is replaced by the engine's current value. The caller's info then describes the settings in
    // force.
    EXPECT_EQ(fresh, (PhysicsSetupInfo{0.025f, 9, 3})) << "the negative fields are filled in";

    // Each field is decided on its own: the step becomes 0.05, the -1 keeps the 9 solver
    // iterations, and 4 replaces the 3 velocity iterations.
    PhysicsSetupInfo mixed{0.05f, -1, 4};
    PhysicsUtils::Apply(mixed);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.05f);
    EXPECT_EQ(Engine().settings().solverIterations, 9);
    EXPECT_EQ(Engine().settings().solverVelocityIterations, 4);

    // Apply may write into its argument, so it gets a copy and the shared preset stays as it is.
    PhysicsSetupInfo optimized = PhysicsSetupInfo::Optimized;
    PhysicsUtils::Apply(optimized);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.05f);
    EXPECT_EQ(Engine().settings().solverIterations, 2);
    EXPECT_EQ(Engine().settings().solverVelocityIterations, 1);
}

TEST_F(SettingsAssetsTest, CurvesStorageIsTheAssetByItsName) {
    auto resources = std::make_unique<engine::MemoryResources>();
    Ref<CurvesStorage> authored = DataAsset::Create<CurvesStorage>();
    // Rises from 0 to 1 at the middle and falls back to 0. Evaluating at 0.5 hits the middle key,
    // so the expected 1 does not depend on how the curve runs between keys.
    authored->PingPong = engine::AnimationCurve{{0, 0}, {0.5f, 1}, {1, 0}};
    resources->AddAsset("CurvesStorage", authored);
    // The engine takes over ownership of the resources, so assets have to be added before this
    // line. It also has to come before Instance(), which finds the storage by the name
    // "CurvesStorage".
    Engine().SetResources(std::move(resources));
    EXPECT_EQ(CurvesStorage::Instance(), authored);
    EXPECT_NEAR(CurvesStorage::Instance()->PingPong.Evaluate(0.5f), 1.0f, 1e-5f);
}

TEST_F(SettingsAssetsTest, FrameRateUtilityChangesNothingOnCreation) {
    const int before = Engine().settings().targetFrameRate;
    Ref<SceneObject> holder = SceneObject::Create("FrameRate");
    // The rate is set before the frame runs, so start-up code that applied it would be caught by
    // the check below.
    holder->AddComponent<FrameRateUtility>()->_frameRate = 30;
    Step();
    EXPECT_EQ(Engine().settings().targetFrameRate, before);
}

}  // namespace
}  // namespace game
