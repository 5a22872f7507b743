/*
 * Steers the content's sword with an injected finger and checks the targets it computes, how far
 * it follows them in a frame, its roll and its sounds. SetUp copies the content into the fixture's
 * resources, Sword() makes a copy outside the player's holder, and Press and MoveBy pass one frame
 * per input. The state they share is pointer_, the absolute finger position that MoveBy adds to,
 * while Press lands on Center. A test that presses again after moving therefore has to put
 * pointer_ back to Center first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/sound/SoundManager.h"
#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/levels/LevelsFixture.h"
#include "gameplay/weapons/SwordWeapon.h"
#include "platform/input/InputInjector.h"

namespace game {
namespace {

using engine::InputInjector;

// The content's sword in a level, steered by a finger moved frame by frame. Its template: sensitivity 0.5, 0.15
// degrees and 0.004 m per scaled pixel, limits of 45 degrees and 0.6 m, a roll past 4 px of smoothed step.
class SwordTest : public testing::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        ASSERT_TRUE(engine::ProjectSettings::Load(GAME_CONTENT_DIR));
        // Paths are stored relative to this folder, so a file under its Weapons folder keeps the
        // "Weapons/..." path that LoadTemplate asks for in Sword().
        const std::filesystem::path game = std::filesystem::path(GAME_CONTENT_DIR) / "Resources";
        for (const char* folder : {"Weapons", "Effects"}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(game / folder)) {
                if (entry.is_regular_file())
                    WriteResource(std::filesystem::relative(entry.path(), game).string(), Read(entry.path()));
            }
        }
        WriteCatalogue({}, {{"Field", {{"Field_1", "sword"}}}});
        level_ = CreateSavedLevel();
    }

    // Copies the stream buffer as it is, so spaces and line breaks survive. A file that does not
    // open gives an empty string.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Does by hand what a holder would do: the owner is set before Initialize, and the block is
    // lifted last because a blocked sword ignores the finger.
    Ref<SwordWeapon> Sword() {
        Ref<SceneObject> copy = Instantiate(*Resources::LoadTemplate("Weapons/Sword"));
        Ref<SwordWeapon> sword(copy->GetComponent<SwordWeapon>());
        sword->SetCharacterOwner(Ref<CharacterBase>(level_->Player().Get()));
        sword->Initialize();
        sword->SetIsBlockWeapon(false);
        return sword;
    }

    // Finger down at the centre, one frame; then each move one frame.
    void Press(SwordWeapon& sword) {
        InputInjector::Press(0, Center);
        Step();
        sword.StartDragging();
    }
    // The step is added to an absolute position and gets a frame of its own. The sword smooths per
    // frame, so moves of 8 and 12 px are not the same as one move of 20.
    void MoveBy(Vector2 delta) {
        pointer_ = pointer_ + delta;
        InputInjector::Move(0, pointer_);
        Step();
    }

    // Looks through the pool's effect units for one that is playing the named clip. Empty slots
    // are skipped, and a unit that holds the clip but has stopped does not count.
    static bool Playing(const std::string& clip) {
        for (const Ref<AudioSourceUnit>& unit : SoundManager::Instance()->audioSourcePool->SfxUnits())
            if (unit && unit->IsPlaying() && unit->Name() == clip) return true;
        return false;
    }

    static constexpr Vector2 Center{540, 960};
    Vector2 pointer_ = Center;
    Ref<LevelBase> level_;
};

TEST_F(SwordTest, APointerStepTurnsTiltsAndSlidesTheTargetsWithinTheLimits) {
    struct Case {
        const char* name;
        Vector2 delta;
        float yaw, pitch, x, y;
    };
    // Half the step counts (sensitivity); 45 degrees and 0.6 m are the limits. At rest the sword counts as on the
    // positive side, so a step past a limit from there lands on the positive limit whichever way it went.
    for (const Case& c : {Case{"right", {100, 0}, 7.5f, 0, 0.2f, 0}, Case{"left", {-100, 0}, 352.5f, 0, -0.2f, 0},
                          Case{"up", {0, 100}, 0, 352.5f, 0, 0.2f}, Case{"down", {0, -100}, 0, 7.5f, 0, -0.2f},
                          Case{"slide past the radius", {400, 0}, 30, 0, 0.6f, 0},
                          Case{"slide left past the radius, from rest", {-400, 0}, 330, 0, 0.6f, 0},
                          Case{"turn past the limit", {700, 0}, 45, 0, 0.6f, 0},
                          Case{"turn left past the limit, from rest", {-700, 0}, 45, 0, 0.6f, 0}}) {
        SCOPED_TRACE(c.name);
        pointer_ = Center;
        // A new sword for each case, because which limit a large step lands on depends on starting
        // from rest.
        Ref<SwordWeapon> sword = Sword();
        Press(*sword);
        MoveBy(c.delta);
        // Euler angles are read in the range 0 to 360, so a turn of 7.5 degrees to the left shows
        // as 352.5.
        const Vector3 euler = sword->TargetLocalRotation().eulerAngles();
        EXPECT_NEAR(euler.y, c.yaw, 1e-3f);
        // Pitch runs against the finger: moving up gives 352.5 and moving down gives 7.5.
        EXPECT_NEAR(euler.x, c.pitch, 1e-3f);
        EXPECT_NEAR(euler.z, 0, 1e-3f) << "the whole sword never rolls";
        EXPECT_NEAR(sword->TargetPosition().x, c.x, 1e-5f);
        EXPECT_NEAR(sword->TargetPosition().y, c.y, 1e-5f);
        // The sword moves 0.7 of the way to its targets in the frame.
        EXPECT_NEAR(Quaternion::Angle(sword->transform().localRotation(), sword->TargetLocalRotation()),
                    0.3f * Quaternion::Angle(Quaternion::identity(), sword->TargetLocalRotation()), 1e-2f);
        // For the case "right" this is 0.7 * 0.2 = 0.14 m after the single frame of the move.
        EXPECT_NEAR(sword->transform().localPosition().x, 0.7f * c.x, 1e-5f);
        sword->EndDragging();
        Destroy(sword->sceneObject());
        // The finger is lifted and a frame passes, so the next case begins with a new press and
        // not with a jump of the old one.
        InputInjector::Release(0);
        Step();
    }
}

// Covers what the table above cannot: a sword already on the negative side is held at the negative
// limit, and its pose outlives the drag.
TEST_F(SwordTest, SmallStepsReachTheLimitsExactlyAndTheNextDragContinuesFromThere) {
    Ref<SwordWeapon> sword = Sword();
    Press(*sword);
    // Half of 15 * 40 px is 300 px, which is 45 degrees and 1.2 m. The slide passes its 0.6 m
    // limit on the way, so later steps must leave it exactly there.
    for (int i = 0; i < 15; ++i) MoveBy({-40, 40});
    Vector3 euler = sword->TargetLocalRotation().eulerAngles();
    EXPECT_FLOAT_EQ(euler.y, 315) << "on the negative side it sits on 360 - 45";
    EXPECT_FLOAT_EQ(euler.x, 315);
    EXPECT_FLOAT_EQ(sword->TargetPosition().x, -0.6f);
    EXPECT_FLOAT_EQ(sword->TargetPosition().y, 0.6f);

    sword->EndDragging();
    InputInjector::Release(0);
    // A plain weapon returns to its rest pose in the frame after EndDragging, so three frames
    // would be enough to show such a reset here.
    Step(3);
    const Quaternion left = sword->transform().localRotation();
    EXPECT_GT(Quaternion::Angle(left, Quaternion::identity()), 40) << "no return to the rest pose";
    // Press lands on Center. Without this line the next MoveBy would start from the old position,
    // 600 px away on each axis.
    pointer_ = Center;
    Press(*sword);
    // Half of 20 px is 10 px, or 1.5 degrees, so the yaw should come to about 316.5. A drag that
    // started again from rest would give about 1.5.
    MoveBy({20, 0});
    euler = sword->TargetLocalRotation().eulerAngles();
    EXPECT_GT(euler.y, 315) << "the new drag turns on from the old pose";
    EXPECT_LT(euler.y, 318);
}

TEST_F(SwordTest, TheBladeRollsOnlyPastTheSmoothedStepThreshold) {
    Ref<SwordWeapon> sword = Sword();
    Press(*sword);
    // The threshold is exclusive, so a step exactly on it must leave the blade unturned.
    MoveBy({8, 0});  // a smoothed step of 4 px: not past 4
    EXPECT_NEAR(Quaternion::Angle(sword->TargetModelRotation(), Quaternion::identity()), 0, 1e-3f);
    // On its own this step would also count for more than 4 px. The roll is capped per frame, so
    // it reads 360 - 15 = 345 whatever the excess.
    MoveBy({12, 0});  // 4 px left over from the last frame plus half of 12: past 4
    // The blade's up turns toward the travel (+x), at most 15 degrees a frame.
    EXPECT_NEAR(sword->TargetModelRotation().eulerAngles().z, 345, 1e-3f);
}

// The idle sound runs from Initialize until Hide, through drags and the block, while the moving
// sound lasts only as long as a drag.
TEST_F(SwordTest, SoundsFollowTheDragTheReleaseAndTheBlock) {
    Ref<SwordWeapon> sword = Sword();
    EXPECT_TRUE(Playing("sword_idle"));
    EXPECT_FALSE(Playing("sword_moving"));
    Press(*sword);
    EXPECT_TRUE(Playing("sword_moving"));
    EXPECT_TRUE(sword->IsSlicerMoving());
    sword->EndDragging();
    InputInjector::Release(0);
    Step();
    EXPECT_FALSE(Playing("sword_moving"));
    EXPECT_FALSE(sword->IsSlicerMoving());

    // No MoveBy has run yet, so pointer_ is still on Center and needs no reset before this second
    // press.
    Press(*sword);
    sword->SetIsBlockWeapon(true);
    Step();
    EXPECT_FALSE(Playing("sword_moving")) << "blocking ends the drag";
    EXPECT_FALSE(sword->IsShooting());
    // Taken after the block has ended the drag. The 100 px that follow would turn an unblocked
    // sword by 7.5 degrees.
    const Quaternion held = sword->TargetLocalRotation();
    MoveBy({100, 0});
    EXPECT_EQ(sword->TargetLocalRotation(), held) << "no steering while blocked";
    EXPECT_TRUE(Playing("sword_idle"));

    sword->Hide(true);
    Step();
    EXPECT_FALSE(Playing("sword_idle"));
}

// Builds the sword without Sword(), because the bad limit has to be in the field before Initialize
// checks it.
TEST_F(SwordTest, ALimitOutsideHalfATurnIsAnErrorAndTheSwordDoesNotSteer) {
    Ref<SceneObject> copy = Instantiate(*Resources::LoadTemplate("Weapons/Sword"));
    Ref<SwordWeapon> sword(copy->GetComponent<SwordWeapon>());
    testing::SetField(*sword, "_XYMaxAngle", 200.0f);
    ExpectErrors();
    sword->Initialize();
    EXPECT_EQ(log.Count(engine::LogType::Error, "field '_XYMaxAngle'"), 1u);
    // Unblocked on purpose: a block would also stop the steering and hide the effect of the bad
    // limit.
    sword->SetIsBlockWeapon(false);
    Press(*sword);
    MoveBy({100, 0});
    EXPECT_FALSE(sword->IsShooting());
    EXPECT_EQ(sword->TargetLocalRotation(), Quaternion::identity());
}

}  // namespace
}  // namespace game
