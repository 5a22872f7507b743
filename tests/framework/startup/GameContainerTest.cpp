/*
 * Checks which game container the game finds and what it answers before a level exists. Instance()
 * both looks up the container and initializes it, so the tests take care whether they ask the
 * component directly or go through Instance().
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/core/startup/LocalGameContainer.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "framework/statistics/SaveDirectoryTest.h"

namespace game {
namespace {

class GameContainerTest : public testing::SaveDirectoryTest {
protected:
    Ref<DeviceSpecificSettingsStorage> Tiers(bool lowTierWeak) {
        Ref<DeviceSpecificSettingsStorage> storage = DataAsset::Create<DeviceSpecificSettingsStorage>();
        // Memory below 3000 falls in the "low" tier and the rest in "high", whose bound is out of
        // reach. Only "low" can be weak, and the argument decides whether it is.
        storage->QualityInfos = {{"low", lowTierWeak, nullptr, 3000}, {"high", false, nullptr, 1e9f}};
        return storage;
    }
    static CurrentLevelAnalyticsInfo Record(const char* name) {
        CurrentLevelAnalyticsInfo record;
        record.LevelName = name;
        record.LevelNumber = 3;
        return record;
    }
};

TEST_F(GameContainerTest, InstanceIsTheLocalContainerOnTheNamedObject) {
    LocalGameContainer* local = SceneObject::Create("GameContainer")->AddComponent<LocalGameContainer>();
    EXPECT_EQ(GameContainer::Instance(), local);
}

TEST_F(GameContainerTest, WeakDeviceComesFromTheAndroidTierAtInitialize) {
    struct Case {
        int memory;
        bool withTiers;
        bool expectedWeak;
    };
    const Case cases[] = {{2000, true, true}, {8000, true, false}, {2000, false, false}};
    for (const Case& c : cases) {
        // Starts each case with an empty scene, so Instance() cannot return the container of the
        // case before.
        ResetEngine();
        Engine().device().systemMemorySize = c.memory;
        // An iPhone is set on purpose. The first storage, for Android, marks low memory as weak
        // and the second does not, so a weak result at 2000 shows that the Android one was used.
        Engine().device().platform = engine::RuntimePlatform::IPhonePlayer;
        GameContainer* container = SceneObject::Create("GameContainer")->AddComponent<LocalGameContainer>();
        if (c.withTiers) container->_deviceSpecificSettings = {Tiers(true), Tiers(false)};
        EXPECT_FALSE(container->IsWeakDevice()) << "false until Initialize";
        // Going through Instance() initializes the container, which is when the tier is read.
        // Without tiers, even 2000 counts as not weak.
        EXPECT_EQ(GameContainer::Instance()->IsWeakDevice(), c.expectedWeak) << c.memory << " " << c.withTiers;
    }
}

TEST_F(GameContainerTest, LocalContainerAnswersNoneWhileNoLevelExists) {
    Ref<GameContainer> container = SceneObject::Create("GameContainer")->AddComponent<LocalGameContainer>();
    EXPECT_FALSE(container->CameraController());
    EXPECT_FALSE(container->MainCamera());
    EXPECT_FALSE(container->DefaultSpawnObjectsRoot());
    EXPECT_FALSE(container->PlayableGameCenterPoint());
    EXPECT_EQ(container->CurrentLevelAnalyticsInfo(), CurrentLevelAnalyticsInfo{});
}

TEST_F(GameContainerTest, BaseContainerFallsBackToTheSavedRecord) {
    // No container was placed in the scene, so Instance() supplies one itself, and the cast below
    // confirms that it is not the local kind.
    Ref<GameContainer> container = GameContainer::Instance();
    ASSERT_FALSE(container.As<LocalGameContainer>());
    EXPECT_EQ(container->CurrentLevelAnalyticsInfo(), CurrentLevelAnalyticsInfo{}) << "nothing saved yet";

    StatisticsManager::Instance().SetLastLevelAnalyticsInfo(Record("saved"));
    EXPECT_EQ(container->CurrentLevelAnalyticsInfo(), Record("saved"));
}

}  // namespace
}  // namespace game
