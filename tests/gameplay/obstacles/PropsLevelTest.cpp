/*
 * Loads a catalogue level and sets off its hazards directly, without a player's input, to check
 * that the authored distances and parts work together. Fixed step counts separate one link of the
 * bomb chain from the next.
 */
#include <gtest/gtest.h>

#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/obstacles/ExplodeObject.h"
#include "gameplay/props/BreakableObject.h"

namespace game {
namespace {

// The props yard as the catalogue makes it: its hazards and props work as authored.
class PropsLevelTest : public testing::CharacterContentTest {
protected:
    void SetUp() override {
        CharacterContentTest::SetUp();
        level = MakeCatalogueLevel("Desert_Props");
        // A fatal failure in SetUp() keeps the test body from running with a null level.
        ASSERT_TRUE(level);
    }

    template <class T>
    Ref<T> Part(const char* name) {
        return PartOf<T>(level, name);
    }

    Ref<LevelBase> level;
};

TEST_F(PropsLevelTest, TheBombsChainThroughTheirEnemiesAndCrateAndACrateShattersIntoItsFragments) {
    Ref<ExplodeObject> last = Part<ExplodeObject>("Bomb3");
    Ref<Enemy> nearFirst = Part<Enemy>("EnemyAtBombs1");
    Ref<BreakableObjects::BreakableObject> crateAtBombs = Part<BreakableObjects::BreakableObject>("Crate3");
    Part<ExplodeObject>("Bomb1")->TryActivate();
    EXPECT_FALSE(nearFirst->IsAlive());
    // 30 steps are 0.6 s, past the first half-second hop but short of the second; 60 steps, 1.2 s,
    // cover both.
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
