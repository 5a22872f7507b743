// The sword level of the game's own content, played as a finger does: pressed on the game screen's drag area, the
// finger sweeps the sword from side to side as the player rides.
#include <cmath>
#include <string>
#include <vector>

#include "framework/core/time/TimeManager.h"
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
        for (LocationInfo& location : manager->CurrentLocationsSettings()->_locationInfos)
            for (LevelInfo& info : location.LocationLevels)
                if (info.Name == name) {
                    manager->CreateLevel(&info, &location, nullptr);
                    Step();
                    return manager->CurrentLevel();
                }
        ADD_FAILURE() << "no level " << name;
        return nullptr;
    }
};

TEST_F(SwordLevelTest, TheDojosZoneSlowsTheRideAndTheSweepingSwordCutsItsPosts) {
    Ref<LevelBase> level = Create("Sword Dojo");
    ASSERT_TRUE(level);
    int cuts = 0;
    for (engine::SliceableObject* post : level->GetComponentsInChildren<engine::SliceableObject>(true))
        post->OnSliced.Add([&cuts](const engine::SliceResult& result) { cuts += result.cut ? 1 : 0; });
    auto holder = level->Player()->WeaponControllerBase();
    const Vector2 center(540, 900);
    finger->Press(center);
    Step(2);
    ASSERT_TRUE(dynamic_cast<SwordWeapon*>(holder->CurrentWeapon().Get())) << "the sword store's default sword";
    bool slowed = false;
    for (int frame = 0; frame < 900 && cuts < 2; ++frame) {
        const float phase = static_cast<float>(frame) * 0.15f;
        finger->MoveTo(center + Vector2(std::sin(phase) * 120.0f, std::cos(phase * 0.5f) * 30.0f));
        Step();
        slowed = slowed || TimeManager::Instance().CurrentValue() < 1;
    }
    finger->Release();
    EXPECT_TRUE(slowed) << "the zone's slow motion";
    EXPECT_EQ(cuts, 2) << "both listed posts";
}

}  // namespace
}  // namespace game
