/*
 * Puts a ragdoll and an animator wrapper on one enemy and checks what passes between them when
 * OnGetUpEvent is raised. SetUp initialises both and runs one frame; each test then turns the
 * ragdoll on, raises the event itself and reads the ragdoll flag or the animator's state. The side
 * therefore comes from the test, not from how a body landed.
 */
#include <gtest/gtest.h>

#include "gameplay/characters/Enemy.h"
#include "gameplay/characters/animation/EnemyAnimatorController.h"
#include "gameplay/characters/movement/MovementFixture.h"
#include "gameplay/characters/ragdoll/RagdollController.h"

namespace game {
namespace {

// An enemy whose ragdoll hands its body back to the animator wrapper.
class GetUpTest : public testing::MovementFixture {
protected:
    void SetUp() override {
        MovementFixture::SetUp();
        CopyGameResources("Characters");
        level = MakeLevel(PlayerEntry("[0, 0, 5]") + "," + Object("Enemy", "[0, 0, 0]", R"(
            {"type": "Enemy", "fields": {"_rootTransform": "Enemy",
                "_ragdollController": "Enemy:RagdollController"}},
            {"type": "RagdollController", "fields": {"_character": "Enemy:Enemy"}},
            {"type": "Animator", "fields": {"controller": {"asset": "Characters/Animators/Enemy"}}},
            {"type": "EnemyAnimatorController", "fields": {"_animator": "Enemy:Animator", "_character": "Enemy:Enemy"}})"));
        ragdoll = Find<RagdollController>(level, "Enemy");
        animator = Find<EnemyAnimatorController>(level, "Enemy");
        ragdoll->Initialize();
        animator->Initialize();
        Step();
    }

    Ref<LevelBase> level;
    Ref<RagdollController> ragdoll;
    Ref<EnemyAnimatorController> animator;
};

TEST_F(GetUpTest, TheSideTheBodyLiesOnPicksTheGetUpState) {
    struct Case {
        GetUpState side;
        const char* state;
    };
    for (const Case& c : {Case{GetUpState::Supine, "GetUpSupine"}, Case{GetUpState::Prone, "GetUpProne"},
                          Case{GetUpState::None, "Idle"}}) {
        SCOPED_TRACE(c.state);
        // Every round starts from Idle, so a state left by the previous side can't satisfy the
        // next check, and for None the Idle found at the end means no get-up state was entered.
        animator->Animator()->Play("Idle");
        ragdoll->SetIsRagdoll(true);
        Step();
        ragdoll->OnGetUpEvent.Invoke(c.side);
        EXPECT_FALSE(ragdoll->IsRagdoll()) << "animation takes the body back";
        // The ragdoll flag drops within Invoke, but the animator's state is read only after a
        // frame has run.
        Step();
        EXPECT_TRUE(animator->Animator()->GetCurrentAnimatorStateInfo(0).IsName(c.state));
    }
}

TEST_F(GetUpTest, ADisposedWrapperNoLongerTakesTheGetUp) {
    animator->Dispose();
    EXPECT_FALSE(animator->Animator()->enabled());
    // With the wrapper disposed nothing takes the body back, so the flag set here outlasts the
    // event.
    ragdoll->SetIsRagdoll(true);
    ragdoll->OnGetUpEvent.Invoke(GetUpState::Supine);
    EXPECT_TRUE(ragdoll->IsRagdoll());
}

}  // namespace
}  // namespace game
