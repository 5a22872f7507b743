/*
 * Tests the force budget as plain arithmetic, then the ragdoll controller on a spawned EnemyRunner
 * that is stepped frame by frame. The callbacks hooked up in SetUp append to two lists, so after
 * stepping a test can read which state changes came and in what order. Pushes are aimed at a
 * separate ball, where they can be read as speed without joints or ground in the way. The tests
 * that make the body fall by a hit switch SwitchableActive on first, because a hit on an inactive
 * ragdoll leaves it in Puppet.
 */
#include <string>
#include <vector>

#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/characters/ragdoll/RagdollSettings.h"
#include "platform/physics/SphereCollider.h"

namespace game {
namespace {

using testing::SetField;

TEST(RagdollBudgetTest, APushIsCutToWhatIsLeftOrRaisedToTheMinimum) {
    struct Case {
        const char* name;
        float inUse;
        float wanted;
        float granted;
    };
    const MinMaxFloat budget{2, 12};
    // With a maximum of 12 and 10 in use, 2 is left, so a wish for 10 is cut to 2. The minimum
    // outranks a spent budget: at 12 in use a wish for 10 gets 0, but a wish for 1 still gets 2.
    for (const Case& c : {Case{"all of it fits", 0, 10, 10}, Case{"cut to what is left", 10, 10, 2},
                          Case{"spent", 12, 10, 0}, Case{"a weak push gets the minimum", 12, 1, 2},
                          Case{"exactly what is left", 2, 10, 10}}) {
        EXPECT_EQ(RagdollController::GrantedForce(budget, c.inUse, c.wanted), c.granted) << c.name;
    }
}

class RagdollTest : public testing::CharacterContentTest {
protected:
    void SetUp() override {
        CharacterContentTest::SetUp();
        Ground();
        enemy = Spawn<Enemy>("EnemyRunner");
        enemy->Initialize();
        ragdoll = enemy->RagdollController();
        ragdoll->OnFall.Add([this] { events.push_back("fall"); });
        ragdoll->OnLiesEvent.Add([this] { events.push_back("lies"); });
        ragdoll->OnPrepareGetUpEvent.Add([this] { events.push_back("prepare"); });
        // The get-up goes into its own list with its side, so `events` ends at "prepare" even
        // after a full get-up.
        ragdoll->OnGetUpEvent.Add([this](GetUpState side) { sides.push_back(side); });
        Step();
    }

    // A free weightless ball that takes the pushes, so each frame's impulse reads as its change of speed.
    Ref<engine::Rigidbody> Target() {
        Ref<SceneObject> ball = SceneObject::Create("Target");
        ball->transform().SetPosition({10, 5, 0});
        ball->AddComponent<engine::SphereCollider>();
        auto* body = ball->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        // At mass 1 an impulse of 10 changes the speed by exactly 10, so no conversion is needed
        // in the checks.
        body->SetMass(1);
        return body;
    }

    // The direction is straight forward, which is why the tests read only the z part of the
    // velocity.
    static DamageInfo Push(const Ref<engine::Rigidbody>& target, float force) {
        DamageInfo info;
        info.DamageType = DamageType::Default;
        info.Force = force;
        info.ForceDirection = Vector3::forward();
        info.HitRigidbody = target;
        return info;
    }

    // Steps until the state is reached or the frames run out.
    bool StepUntil(RagdollState state, int frames) {
        // The state is tested before each step, so a state already reached costs no frame. The
        // second test after the loop also accepts a state reached on the very last step.
        for (int i = 0; i < frames && ragdoll->State() != state; ++i) Step();
        return ragdoll->State() == state;
    }

    Ref<Enemy> enemy;
    Ref<RagdollController> ragdoll;
    std::vector<std::string> events;
    std::vector<GetUpState> sides;
};

TEST_F(RagdollTest, APushIsSpreadOverTheSettingsFramesThroughTheBudgetAndReleasedAfterItsDuration) {
    // The table of granted forces below has one entry per iteration, so it holds only while the
    // count is 3.
    ASSERT_EQ(ragdoll->ForceIterationCount(), 3);
    SetField(*ragdoll, "_entryForce", MinMaxFloat{2, 12});
    SetField(*ragdoll, "_entryForceDuration", 1.0f);
    const engine::AnimationCurve& curve = ragdoll->ForceCurve();
    Ref<engine::Rigidbody> target = Target();
    ragdoll->HitRagdoll(Push(target, 10));
    // Each frame asks for 10 again: with 0 in use it gets 10, with 10 in use the remaining 2, with
    // 12 in use nothing. The sum is the 12 that CurrentForce shows afterwards.
    const float granted[] = {10, 2, 0};
    float speed = 0;
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        // The curve is sampled at 1/3, 2/3 and 1, and scales the impulse but not the amount booked
        // in the budget.
        const float share = curve.Evaluate(static_cast<float>(frame) / 3.0f);
        EXPECT_NEAR(target->velocity().z - speed, granted[frame - 1] * share, 1e-3f) << "frame " << frame;
        speed = target->velocity().z;
    }
    EXPECT_EQ(ragdoll->CurrentForce(), 12);
    // The budget is full at this point, so what this push gets comes from the minimum alone.
    ragdoll->HitRagdoll(Push(target, 1));
    Step();
    EXPECT_NEAR(target->velocity().z - speed, 2 * curve.Evaluate(1.0f / 3.0f), 1e-3f) << "a weak push gets Min";
    Step(60);
    // Once pushes have been booked, the release stops at 2 and does not return to the 0 of an
    // untouched budget.
    EXPECT_EQ(ragdoll->CurrentForce(), 2) << "every push released, clamped at Min";
}

TEST_F(RagdollTest, NoPushWithoutABodyOrADirectionAndAHitOnAnAnimatedBodyMovesNothing) {
    Ref<engine::Rigidbody> target = Target();
    DamageInfo noDirection = Push(target, 10);
    noDirection.ForceDirection = Vector3::zero();
    ragdoll->HitRagdoll(noDirection);
    DamageInfo noBody = Push(nullptr, 10);
    ragdoll->HitRagdoll(noBody);
    // Four steps outlast the three frames over which a push is spread, so a late impulse would
    // show too.
    Step(4);
    EXPECT_EQ(target->velocity(), Vector3::zero());
    EXPECT_EQ(ragdoll->CurrentForce(), 0) << "the budget is not touched";
    EXPECT_EQ(ragdoll->State(), RagdollState::Puppet) << "an inactive ragdoll does not fall";
    EXPECT_FALSE(ragdoll->IsRagdoll());
}

TEST_F(RagdollTest, AHitBodyFallsLiesAndGetsUpOnTheSideItsRaysFind) {
    struct Case {
        const char* name;
        Vector3 hipsForward;
        GetUpState side;
    };
    for (const Case& c : {Case{"face down", Vector3::down(), GetUpState::Prone},
                          Case{"on its back", Vector3::up(), GetUpState::Supine},
                          Case{"on its side", Vector3::right(), GetUpState::None}}) {
        SCOPED_TRACE(c.name);
        // The rows share one enemy, so each starts with empty lists, and the end of the loop
        // undoes the kinematic bodies and the active switch.
        events.clear();
        sides.clear();
        ragdoll->SwitchableActive(true);
        ragdoll->HitRagdoll();
        EXPECT_EQ(ragdoll->State(), RagdollState::Fall);
        EXPECT_TRUE(ragdoll->IsRagdoll());
        EXPECT_FALSE(enemy->CharacterMovementBase()->IsActive());
        ASSERT_TRUE(StepUntil(RagdollState::Lies, 300)) << "the body comes to rest on the ground";
        // Held still in the pose of the row until it gets up.
        for (engine::Rigidbody* body : enemy->GetComponentsInChildren<engine::Rigidbody>()) body->SetIsKinematic(true);
        // The world's forward axis serves as the up vector because it is perpendicular to all
        // three row directions; the usual up would be parallel to two of them and leave the
        // rotation undefined.
        ragdoll->Hips()->transform().SetRotation(Quaternion::LookRotation(c.hipsForward, Vector3::forward()));
        ASSERT_TRUE(StepUntil(RagdollState::GetUp, 80)) << "after the get-up delay";
        // A body on its side still gets up: the event comes once, carrying None.
        EXPECT_EQ(sides, std::vector<GetUpState>{c.side});
        EXPECT_EQ(events, (std::vector<std::string>{"fall", "lies", "prepare"}));
        EXPECT_FALSE(ragdoll->IsRagdoll()) << "animation takes over";
        ASSERT_TRUE(StepUntil(RagdollState::Puppet, 80));
        EXPECT_TRUE(enemy->CharacterMovementBase()->IsActive()) << "moves again";
        // Kinematic bodies ignore gravity, so without this the next row's body would not fall.
        for (engine::Rigidbody* body : enemy->GetComponentsInChildren<engine::Rigidbody>()) body->SetIsKinematic(false);
        ragdoll->SwitchableActive(false);
    }
}

TEST_F(RagdollTest, AKickWhileLyingCancelsTheGetUp) {
    ragdoll->SwitchableActive(true);
    ragdoll->HitRagdoll();
    ASSERT_TRUE(StepUntil(RagdollState::Lies, 300));
    events.clear();
    // Speed on the hips alone is enough to send a lying body back to Fall in the next step, and
    // OnFall is raised a second time.
    ragdoll->Hips()->SetVelocity({0, 0, 3});
    Step();
    EXPECT_EQ(ragdoll->State(), RagdollState::Fall);
    EXPECT_EQ(events, std::vector<std::string>{"fall"});
    // The body rests again and lies anew; the cancelled get-up never comes in between.
    ASSERT_TRUE(StepUntil(RagdollState::Lies, 300));
    // `sides` has been empty since SetUp, so a single get-up at any moment of the test would show
    // here.
    EXPECT_TRUE(sides.empty());
}

TEST_F(RagdollTest, ASecondSwitchToRagdollChangesNothingAndAnAnimatedBodyIsFrozen) {
    for (const RagdollController::CharacterPartEntity& part : ragdoll->Parts())
        EXPECT_EQ(part.Rigidbody->constraints(), engine::RigidbodyConstraints::FreezeAll);
    ragdoll->SetIsRagdoll(true);
    // Drops whatever the first switch recorded, so an entry found below could come only from the
    // second.
    events.clear();
    ragdoll->SetIsRagdoll(true);
    EXPECT_TRUE(events.empty());
    for (const RagdollController::CharacterPartEntity& part : ragdoll->Parts())
        EXPECT_EQ(part.Rigidbody->constraints(), engine::RigidbodyConstraints::None);
}

TEST_F(RagdollTest, TheLevelHandsADragProfileToEveryPart) {
    RagdollInfo info;
    // The two values differ, so drag and angular drag swapped by mistake would fail.
    info.Drag = 2;
    info.AngularDrag = 3;
    ragdoll->SetRagdollSettings(info);
    for (const RagdollController::CharacterPartEntity& part : ragdoll->Parts()) {
        EXPECT_EQ(part.Rigidbody->drag(), 2);
        EXPECT_EQ(part.Rigidbody->angularDrag(), 3);
    }
}

}  // namespace
}  // namespace game
