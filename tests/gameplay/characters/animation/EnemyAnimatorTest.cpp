/*
 * Runs the enemy and player animator wrappers on the controllers and clips of the game's own
 * content. An enemy command typically puts a clip into a named slot of the override controller,
 * sets a parameter, or does both, and the state machine reacts in the steps that follow. Slots and
 * parameters can therefore be read right after a call, while the state playing is checked only
 * after some steps. MakeEnemy fills in the fields before Initialize, which reads them to set up
 * the first slots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "gameplay/characters/animation/EnemyAnimatorController.h"
#include "gameplay/characters/animation/PlayerAnimatorController.h"
#include "platform/content/FileResources.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::AnimationClip;

// Animator wrappers on the game's own controllers.
class AnimatorWrapperTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
    }

    static Ref<AnimationClip> Clip(const std::string& name) {
        return Resources::Load<AnimationClip>("Characters/Animators/Clips/" + name);
    }

    // Takes the controller's file name under the animators folder; the first name is only that of
    // the new object.
    static Ref<engine::Animator> MakeAnimator(const std::string& name, const std::string& controller) {
        Ref<engine::Animator> animator = SceneObject::Create(name)->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(
            Resources::Load<engine::AnimatorController>("Characters/Animators/" + controller).Get());
        return animator;
    }

    // Only Talk and Animation1 get an idle clip here, so any other start state keeps the clip
    // authored in the controller. The dance clips are left to the tests that need them.
    Ref<EnemyAnimatorController> MakeEnemy(IdleState start, bool upperBody = false) {
        Ref<engine::Animator> animator = MakeAnimator("Enemy", "Enemy");
        Ref<EnemyAnimatorController> enemy = animator->sceneObject().AddComponent<EnemyAnimatorController>();
        enemy->_animator = animator;
        enemy->SetStartIdleState(start);
        enemy->_idleInfos = {{IdleState::Talk, Clip("EnemyRunner_IdleTalk")},
                             {IdleState::Animation1, Clip("EnemyRunner_IdleLook")}};
        enemy->_punchAnimation = Clip("EnemyShield_Punch");
        enemy->_upperBodyMoveAnimation = Clip("EnemyShield_UpperBodyMove");
        enemy->_useUpperBodyLayer = upperBody;
        enemy->Initialize();
        return enemy;
    }

    // Asks for the current state of one layer, so a state that is still being blended in may not
    // count yet. That is why callers step several frames first.
    static bool Playing(const engine::Animator& animator, const char* state, int layer = 0) {
        return animator.GetCurrentAnimatorStateInfo(layer).IsName(state);
    }
};

TEST_F(AnimatorWrapperTest, TheStartIdleTakesItsIdleInfosClipOrKeepsTheAuthoredOne) {
    struct Case {
        IdleState start;
        const char* clip;
    };
    for (const Case& c :
         {Case{IdleState::Talk, "EnemyRunner_IdleTalk"}, Case{IdleState::Animation1, "EnemyRunner_IdleLook"},
          Case{IdleState::Dance, "StartIdleDefault"}}) {
        SCOPED_TRACE(c.clip);
        Ref<EnemyAnimatorController> enemy = MakeEnemy(c.start);
        ASSERT_TRUE(enemy->AnimatorOverrideController());
        EXPECT_EQ(enemy->Animator()->runtimeAnimatorController(), enemy->AnimatorOverrideController().Get());
        EXPECT_EQ(enemy->AnimatorOverrideController()->GetClip(EnemyAnimatorController::IdleAnimationName),
                  Clip(c.clip).Get());
        Step();
        // The slot check above shows only what was assigned; the length of the running state shows
        // that the clip is really the one played.
        EXPECT_FLOAT_EQ(enemy->Animator()->GetCurrentAnimatorStateInfo(0).length, Clip(c.clip)->length());
    }
}

TEST_F(AnimatorWrapperTest, PunchAndDanceFillTheirSlotsBeforeTheirTriggers) {
    Ref<EnemyAnimatorController> enemy = MakeEnemy(IdleState::None);
    // The dance clips can be set after Initialize because SetDance reads the list at each call.
    enemy->_danceAnimations = {Clip("EnemyRunner_Dance1")};
    // This slot is filled by Initialize, even though the upper body layer is not in use for this
    // enemy.
    EXPECT_EQ(enemy->AnimatorOverrideController()->GetClip(EnemyAnimatorController::UpperBodyMoveAnimationName),
              Clip("EnemyShield_UpperBodyMove").Get());

    enemy->StartAttack();
    Step(10);
    EXPECT_TRUE(Playing(*enemy->Animator(), "Run"));
    enemy->SetPunch();
    Step(10);
    EXPECT_TRUE(Playing(*enemy->Animator(), "Punch"));
    EXPECT_EQ(enemy->AnimatorOverrideController()->GetClip(EnemyAnimatorController::PunchAnimationName),
              Clip("EnemyShield_Punch").Get());

    // Repeated draws from a list of one must neither fail nor leave the slot without a clip.
    for (int i = 0; i < 3; ++i) {
        enemy->SetDance();
        EXPECT_EQ(enemy->AnimatorOverrideController()->GetClip(EnemyAnimatorController::DanceAnimationName),
                  Clip("EnemyRunner_Dance1").Get())
            << "one clip is always the one";
    }
    Step(10);
    EXPECT_TRUE(Playing(*enemy->Animator(), "Dance"));

    enemy->_danceAnimations = {Clip("EnemyRunner_Dance1"), Clip("EnemyRunner_Dance2")};
    std::set<AnimationClip*> drawn;
    // The slot is read straight after each call, with no step between. If both clips are equally
    // likely, 40 draws miss one of them about twice in 10^12 runs.
    for (int i = 0; i < 40; ++i) {
        enemy->SetDance();
        drawn.insert(enemy->AnimatorOverrideController()->GetClip(EnemyAnimatorController::DanceAnimationName));
    }
    EXPECT_EQ(drawn.size(), 2u) << "two clips are both drawn";
}

TEST_F(AnimatorWrapperTest, LeavingTheUpperBodyOffStateWithinTheBlendEndsAtFullWeight) {
    Ref<EnemyAnimatorController> enemy = MakeEnemy(IdleState::None, true);
    engine::Animator& animator = *enemy->Animator();
    const int layer = animator.GetLayerIndex("UpperBody");
    ASSERT_EQ(layer, 1);
    Step(30);
    EXPECT_TRUE(Playing(animator, "UpperBodyMove", layer));
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(layer), 1) << "leaving the off state blends the layer in";

    enemy->SetUpperBody(false);
    // Five steps end inside the blend, where the weight lies strictly between 0 and 1; the test
    // depends on catching it there.
    Step(5);
    EXPECT_TRUE(Playing(animator, "Off", layer));
    const float midway = animator.GetLayerWeight(layer);
    EXPECT_LT(midway, 1);
    EXPECT_GT(midway, 0);
    // Reverses the blend while the first is unfinished. If the old one went on running, it would
    // pull the weight back towards 0.
    enemy->SetUpperBody(true);
    Step(30);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(layer), 1) << "the second blend replaced the first";

    enemy->SetUpperBody(false);
    Step(30);
    // With nothing interrupting it, the blend out arrives at exactly 0 within the same 30 steps.
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(layer), 0);
}

TEST_F(AnimatorWrapperTest, ThePanicStateDrawsWhichPanicPlays) {
    Ref<EnemyAnimatorController> enemy = MakeEnemy(IdleState::None);
    engine::Animator& animator = *enemy->Animator();
    enemy->SetPanic(true);
    Step(10);
    // The draw is random, so the test accepts either value and derives the expected state from it:
    // 0 leads to PanicA, 1 to PanicB.
    const int id = animator.GetInteger("RandomId");
    ASSERT_TRUE(id == 0 || id == 1);
    EXPECT_TRUE(Playing(animator, id == 0 ? "PanicA" : "PanicB"));
    enemy->SetPanic(false);
    Step(10);
    // Ending the panic leads on to running, not back to the start idle.
    EXPECT_TRUE(Playing(animator, "Run"));
}

// An unknown parameter is only a warning of the animator, so a misspelt name in content would go unnoticed.
TEST_F(AnimatorWrapperTest, EveryEnemyCommandNamesAParameterOfTheEnemyController) {
    Ref<EnemyAnimatorController> enemy = MakeEnemy(IdleState::Talk, true);
    enemy->_danceAnimations = {Clip("EnemyRunner_Dance2")};
    // Drops the messages of the set-up, so the count at the end covers the commands alone.
    log.Clear();
    enemy->StartAttack();
    enemy->SetForward(1);
    enemy->SetLegs(0.5f);
    enemy->SetAppear();
    enemy->SetPanic(true);
    enemy->SetFirePanic(true, true);
    enemy->SetUpperBody(false);
    enemy->SetPunch();
    enemy->SetDance();
    enemy->GetUp(GetUpState::Supine);
    enemy->GetUp(GetUpState::Prone);
    // The steps let the animator act on the commands, so warnings raised during its update are
    // counted too.
    Step(30);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
}

TEST_F(AnimatorWrapperTest, ThePlayersRunSpeedGoesToTheWeaponAnimatorAndKillToTheBody) {
    Ref<engine::Animator> body = MakeAnimator("Player", "PlayerBody");
    Ref<PlayerAnimatorController> player = body->sceneObject().AddComponent<PlayerAnimatorController>();
    player->_animator = body;
    player->SetForward(3);  // no weapon in hand: nothing to set
    Ref<engine::Animator> weapon = MakeAnimator("Weapon", "PlayerWeapon");
    player->SetWeaponAnimator(weapon);
    player->SetForward(3);
    // The speed is read from the weapon's animator, since the player's own body does not receive
    // it.
    EXPECT_FLOAT_EQ(weapon->GetFloat("Forward"), 3);
    Step(10);
    EXPECT_TRUE(Playing(*weapon, "Run"));

    // Unlike the speed, the kill goes to the body's animator, whichever weapon is in hand.
    player->Kill();
    Step(10);
    EXPECT_TRUE(Playing(*body, "Death"));
}

}  // namespace
}  // namespace game
