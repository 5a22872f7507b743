// The sword level of the game's own content, played as a finger does: pressed on the game screen's drag area, the
// finger sweeps the sword from side to side as the player rides.
#include <cmath>
#include <string>
#include <vector>

#include "framework/core/time/TimeManager.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/support/PlayFixture.h"
#include "gameplay/weapons/SwordWeapon.h"
#include "meta/skins/SwordSkinResourceHandler.h"
#include "platform/slicing/SliceableObject.h"

namespace game {
namespace {

class SwordLevelTest : public testing::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // As the start-up does: the sword store owns and uses its default.
        SwordSkinResourceHandler::Instance()->DummyCall();
    }

    // The catalogue's level of that name.
    Ref<LevelBase> Create(const std::string& name) {
        Ref<LevelsManager> manager = LevelsManager::Instance();
        Ref<LocationsSettings> catalogue = manager->CurrentLocationsSettings();
        for (std::vector<LocationInfo>* list : {&catalogue->_tutorialLocationInfos, &catalogue->_locationInfos})
            for (LocationInfo& location : *list)
                for (LevelInfo& info : location.LocationLevels)
                    if (info.Name == name) {
                        manager->CreateLevel(&info, &location, nullptr);
                        Step();
                        return manager->CurrentLevel();
                    }
        ADD_FAILURE() << "no level " << name;
        return nullptr;
    }

    // Sweeps the pressed finger across most of the screen for that frame of the sweep, tapping a zone's tutorial away.
    void Sweep(int frame) {
        if (finger->TapAwayTutorial()) {
            finger->Press(center);
            Step();
            return;
        }
        const float phase = static_cast<float>(frame) * 0.15f;
        finger->MoveTo(center + Vector2(std::sin(phase) * 320.0f, std::cos(phase * 0.5f) * 30.0f));
        Step();
    }

    const Vector2 center{540, 900};
};

TEST_F(SwordLevelTest, TheDojosZoneSlowsTheRideAndTheSweepingSwordCutsItsPosts) {
    Ref<LevelBase> level = Create("Sword Dojo");
    ASSERT_TRUE(level);
    int cuts = 0;
    for (engine::SliceableObject* post : level->GetComponentsInChildren<engine::SliceableObject>(true))
        post->OnSliced.Add([&cuts](const engine::SliceResult& result) { cuts += result.cut ? 1 : 0; });
    auto holder = level->Player()->WeaponControllerBase();
    finger->Press(center);
    Step(2);
    ASSERT_TRUE(dynamic_cast<SwordWeapon*>(holder->CurrentWeapon().Get())) << "the sword store's default sword";
    bool slowed = false;
    for (int frame = 0; frame < 900 && cuts < 2; ++frame) {
        Sweep(frame);
        slowed = slowed || TimeManager::Instance().CurrentValue() < 1;
    }
    finger->Release();
    EXPECT_TRUE(slowed) << "the zone's slow motion";
    EXPECT_EQ(cuts, 2) << "both listed posts";
}

TEST_F(SwordLevelTest, AFingerSweepingTheSwordWinsTheDojoWithItsEnemiesDead) {
    Ref<LevelBase> level = Create("Sword Dojo");
    ASSERT_TRUE(level);
    std::vector<bool> results;
    level->OnLevelFinished.Add([&results](bool isWin) { results.push_back(isWin); });
    finger->Press(center);
    Step(2);
    for (int frame = 0; frame < 3600 && results.empty(); ++frame) Sweep(frame);
    finger->Release();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(level->Player()->IsAlive());
    for (const Ref<Enemy>& enemy : level->Enemies()) EXPECT_FALSE(enemy->IsAlive()) << enemy->sceneObject().name();
}

}  // namespace
}  // namespace game
