#include <gtest/gtest.h>

#include <memory>

#include "framework/statistics/SaveDirectoryTest.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/obstacles/ExplodeObject.h"
#include "gameplay/props/BreakableObject.h"
#include "platform/content/FileResources.h"
#include "platform/content/ProjectSettings.h"

namespace game {
namespace {

// The props yard as the catalogue makes it: its hazards and props work as authored.
class PropsLevelTest : public testing::SaveDirectoryTest {
protected:
    void SetUp() override {
        SaveDirectoryTest::SetUp();
        engine::ProjectSettings::Load(GAME_CONTENT_DIR);
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
        clock().SetFrameDelta(0.02);
        Ref<LevelsManager> manager = LevelsManager::Instance();
        LocationInfo* location = nullptr;
        LevelInfo* info = manager->CurrentLocationsSettings()->LevelInfoByName("Desert_Props", location);
        ASSERT_TRUE(info);
        manager->CreateLevel(info, location, nullptr);
        Step();
        level = manager->CurrentLevel();
        ASSERT_TRUE(level);
    }

    template <class T>
    Ref<T> Part(const char* name) {
        Transform* child = level->transform().Find(name);
        EXPECT_TRUE(child) << name;
        return child ? Ref<T>(child->GetComponent<T>()) : nullptr;
    }

    Ref<LevelBase> level;
};

TEST_F(PropsLevelTest, TheBombsChainThroughTheirEnemiesAndCrateAndACrateShattersIntoItsFragments) {
    Ref<ExplodeObject> last = Part<ExplodeObject>("Bomb3");
    Ref<Enemy> nearFirst = Part<Enemy>("EnemyAtBombs1");
    Ref<BreakableObjects::BreakableObject> crateAtBombs = Part<BreakableObjects::BreakableObject>("Crate3");
    Part<ExplodeObject>("Bomb1")->TryActivate();
    EXPECT_FALSE(nearFirst->IsAlive());
    Step(30);
    EXPECT_TRUE(last && !last->IsActive()) << "the second bomb has gone off, the third is out of the first's reach";
    Step(30);
    EXPECT_FALSE(last) << "the chain reached the third";
    EXPECT_TRUE(crateAtBombs->IsBroken());

    Ref<BreakableObjects::BreakableObject> crate = Part<BreakableObjects::BreakableObject>("Crate1");
    crate->TriggerBreak();
    EXPECT_EQ(crate->FragmentsRigidbodies().size(), 8u);
    Step(110);
    EXPECT_FALSE(crate);
}

}  // namespace
}  // namespace game
