/*
 * Tests the Animator on a small controller built in code, with one layer and two states, Idle and
 * Target. Tests change the controller's states, transitions or layers first, then bind it with
 * MakeAnimator and move time on, mostly with the animator's own Step and sometimes with the
 * engine's. State behaviours and clip events write to one shared call list, so a single comparison
 * checks both what happened and in which order. Reading that list with TakeCalls empties it, so
 * each check covers just the steps since the last one.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTestSupport.h"
#include "support/Calls.h"
#include "support/EngineTest.h"

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorControllerLayer;
using engine::AnimatorControllerParameterType;
using engine::AnimatorOverrideController;
using engine::AnimatorState;
using engine::AnimatorStateInfo;
using engine::AnimatorStateTransition;
using engine::DataAsset;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Records its state's enter and exit as "<label>.enter@<layer>" and its destruction.
class ProbeBehaviour final : public engine::StateMachineBehaviour {
    ENGINE_TYPE(ProbeBehaviour, engine::StateMachineBehaviour)

public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int layer) override {
        test::Calls().push_back(label + ".enter@" + std::to_string(layer));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int layer) override {
        test::Calls().push_back(label + ".exit@" + std::to_string(layer));
    }
    void OnDestroy() override { test::Calls().push_back(label + ".destroyed"); }
    // Each Animator works on its own copies of a state's behaviours. Visiting label makes it one
    // of the fields such a copy carries, and the tests tell the copies apart by it.
    void VisitFields(engine::FieldVisitor& visitor) override {
        Super::VisitFields(visitor);
        visitor("label", label);
    }
    std::string label;
};

// The prefix keeps clip events apart from the state calls that land in the same list.
class EventProbe final : public engine::Behaviour, public engine::IAnimationEventReceiver {
    ENGINE_TYPE(EventProbe, engine::Behaviour)

public:
    void OnAnimationEvent(const AnimationEvent& e) override { test::Calls().push_back("event:" + e.functionName); }
};

class AnimatorTest : public test::EngineTest {
protected:
    // Also called again in the middle of some tests to start over, so it has to replace the
    // controller and clear the call list, not just fill them once.
    void SetUp() override {
        EngineTest::SetUp();
        test::Calls().clear();
        controller = DataAsset::Create<AnimatorController>();
        controller->parameters() = {{"Show", AnimatorControllerParameterType::Trigger},
                                    {"Open", AnimatorControllerParameterType::Bool},
                                    {"Blend", AnimatorControllerParameterType::Float},
                                    {"Level", AnimatorControllerParameterType::Int}};
        AnimatorControllerLayer base;
        base.name = "Base";
        // Idle comes first and is the state the layer starts in. The lengths matter for the
        // numbers below: one second is a full pass of Idle but only half of Target.
        base.states = {State("Idle", Clip("IdleClip", 1)), State("Target", Clip("TargetClip", 2))};
        controller->layers() = {base};
    }

    static Ref<AnimationClip> Clip(const std::string& name, float length, bool loop = false) {
        Ref<AnimationClip> clip = DataAsset::Create<AnimationClip>();
        clip->SetName(name);
        clip->SetLength(length);
        clip->SetIsLooping(loop);
        return clip;
    }

    // The probe takes the state's name as its label, so entering "Idle" on layer 0 is recorded as
    // "Idle.enter@0".
    static AnimatorState State(const std::string& name, const Ref<AnimationClip>& clip) {
        AnimatorState state;
        state.name = name;
        state.motion = clip;
        auto probe = DataAsset::Create<ProbeBehaviour>();
        probe->label = name;
        state.behaviours.push_back(probe);
        return state;
    }

    // Leaves duration and exit time at their defaults. With a condition that holds, such a
    // transition is over within the update that takes it, so Current already gives the
    // destination.
    static AnimatorStateTransition To(const std::string& destination, std::vector<AnimatorCondition> conditions = {}) {
        AnimatorStateTransition t;
        t.destination = destination;
        t.conditions = std::move(conditions);
        return t;
    }

    static AnimationEvent Event(float time, const std::string& name) {
        AnimationEvent e;
        e.time = time;
        e.functionName = name;
        return e;
    }

    // A reference into the controller's own data; the tests change it before MakeAnimator hands
    // the controller to an animator.
    AnimatorState& Idle() { return controller->layers()[0].states[0]; }

    // The EventProbe must sit on the same object as the Animator, since clip events go to the
    // receivers there.
    Animator* MakeAnimator(const std::string& name = "Hero") {
        auto object = SceneObject::Create(name);
        object->AddComponent<EventProbe>();
        auto* animator = object->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller.Get());
        return animator;
    }

    // While a transition runs, this is still the state being left; the one being entered is given
    // by GetNextAnimatorStateInfo.
    static std::string Current(const Animator& animator, int layer = 0) {
        const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(layer);
        for (const char* name : {"Idle", "Target", "Other"})
            if (info.IsName(name)) return name;
        return "none";
    }

    Ref<AnimatorController> controller;
};

TEST_F(AnimatorTest, TransitionsByEveryParameterKind) {
    struct Case {
        const char* name;
        AnimatorCondition condition;
        std::function<void(Animator&)> set;
        bool moves;
    };
    // The cases that must not move include the edges: Greater is strict, so 0.5 against a
    // threshold of 0.5 stays in Idle, and a trigger that is set and then reset counts as never
    // set.
    const Case cases[] = {
        {"trigger set", {AnimatorConditionMode::If, "Show", 0}, [](Animator& a) { a.SetTrigger("Show"); }, true},
        {"trigger by hash",
         {AnimatorConditionMode::If, "Show", 0},
         [](Animator& a) { a.SetTrigger(Animator::StringToHash("Show")); },
         true},
        {"trigger set and reset",
         {AnimatorConditionMode::If, "Show", 0},
         [](Animator& a) {
             a.SetTrigger("Show");
             a.ResetTrigger("Show");
         },
         false},
        {"bool true", {AnimatorConditionMode::If, "Open", 0}, [](Animator& a) { a.SetBool("Open", true); }, true},
        {"bool not false",
         {AnimatorConditionMode::IfNot, "Open", 0},
         [](Animator& a) { a.SetBool("Open", true); },
         false},
        {"float above",
         {AnimatorConditionMode::Greater, "Blend", 0.5f},
         [](Animator& a) { a.SetFloat("Blend", 0.7f); },
         true},
        {"float at the threshold",
         {AnimatorConditionMode::Greater, "Blend", 0.5f},
         [](Animator& a) { a.SetFloat("Blend", 0.5f); },
         false},
        {"float below",
         {AnimatorConditionMode::Less, "Blend", 0.5f},
         [](Animator& a) { a.SetFloat("Blend", 0.2f); },
         true},
        {"int equal", {AnimatorConditionMode::Equals, "Level", 3}, [](Animator& a) { a.SetInteger("Level", 3); }, true},
        {"int not equal",
         {AnimatorConditionMode::NotEqual, "Level", 3},
         [](Animator& a) { a.SetInteger("Level", 3); },
         false},
        {"int greater",
         {AnimatorConditionMode::Greater, "Level", 3},
         [](Animator& a) { a.SetInteger("Level", 4); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a new engine and controller, so no parameter or transition carries over
        // from the case before.
        SetUp();
        Idle().transitions = {To("Target", {c.condition})};
        Animator* animator = MakeAnimator();
        // Parameters are set after the controller is bound, because it is the controller that
        // defines them.
        c.set(*animator);
        animator->Step(0.1f);
        animator->Step(0.1f);
        EXPECT_EQ(Current(*animator), c.moves ? "Target" : "Idle");
    }
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionTakesIt) {
    Idle().transitions = {To("Target", {{AnimatorConditionMode::If, "Show", 0}})};
    // Both directions wait for the same trigger. Were it not used up by the first transition, the
    // next update would go straight back to Idle.
    controller->layers()[0].states[1].transitions = {To("Idle", {{AnimatorConditionMode::If, "Show", 0}})};
    Animator* animator = MakeAnimator();
    animator->SetTrigger("Show");
    animator->Step(0.1f);
    EXPECT_EQ(Current(*animator), "Target");
    // Taken by the first transition: the way back needs a trigger of its own.
    animator->Step(0.1f);
    EXPECT_EQ(Current(*animator), "Target");
    animator->SetTrigger("Show");
    animator->Step(0.1f);
    EXPECT_EQ(Current(*animator), "Idle");
}

TEST_F(AnimatorTest, ExitTimeOnceForAStateAndOncePerPassForALoop) {
    AnimatorStateTransition onExit = To("Target");
    onExit.hasExitTime = true;
    // Exit time is a share of the clip: on the 1 s clip, 0.5 has not reached 0.75, and 0.5 + 0.3 =
    // 0.8 has passed it.
    onExit.exitTime = 0.75f;
    Idle().transitions = {onExit};
    Animator* animator = MakeAnimator();
    animator->Step(0.5f);
    EXPECT_EQ(Current(*animator), "Idle");
    animator->Step(0.3f);
    EXPECT_EQ(Current(*animator), "Target");

    SetUp();
    Idle().motion = Clip("Loop", 1, true);
    // On a loop the exit point comes round once per pass, at 0.5, 1.5 and so on. The first is
    // passed at 0.7 while Open is still false. Open is true at 1.4, but no exit point lies between
    // 0.7 and 1.4, so Idle stays; the step to 1.6 passes 1.5 and leaves.
    onExit.exitTime = 0.5f;
    onExit.conditions = {{AnimatorConditionMode::If, "Open", 0}};
    Idle().transitions = {onExit};
    animator = MakeAnimator();
    animator->Step(0.7f);
    animator->SetBool("Open", true);
    animator->Step(0.7f);
    EXPECT_EQ(Current(*animator), "Idle");
    // Normalized time keeps counting over the passes of a loop instead of wrapping at 1.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.4f, 1e-5f);
    animator->Step(0.2f);
    EXPECT_EQ(Current(*animator), "Target");
}

TEST_F(AnimatorTest, ATransitionEntersAtOnceAndLeavesAfterItsDuration) {
    AnimatorStateTransition t = To("Target", {{AnimatorConditionMode::If, "Show", 0}});
    t.duration = 0.25f;
    // The offset is a share of the destination's clip, so Target starts halfway through.
    t.offset = 0.5f;
    Idle().transitions = {t};
    Animator* animator = MakeAnimator();
    animator->Step(0.1f);
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"Idle.enter@0"}));
    animator->SetTrigger("Show");
    animator->Step(0.1f);
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"Target.enter@0"}));
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(Current(*animator), "Idle");
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Base.Target"));
    // The update that begins the transition does not move the destination on: it stands exactly at
    // the offset.
    EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.5f);
    // Takes the transition to 0.2 of its 0.25 s, and the next 0.05 s completes it. The 0.1 s step
    // that began it does not count.
    animator->Step(0.2f);
    EXPECT_TRUE(test::TakeCalls().empty());
    animator->Step(0.05f);
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"Idle.exit@0"}));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(Current(*animator), "Target");
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehavioursThatKnowTheirLayerAndHearTheirEnd) {
    AnimatorControllerLayer upper;
    upper.name = "Upper";
    upper.states = {State("Other", Clip("OtherClip", 1))};
    controller->layers().push_back(upper);
    Animator* first = MakeAnimator("First");
    Animator* second = MakeAnimator("Second");
    const auto mine = first->GetBehaviours<ProbeBehaviour>();
    ASSERT_EQ(mine.size(), 3u);
    // Holds a Ref to one of the first animator's behaviours, to see at the end that it reads as
    // null once the behaviour is destroyed.
    const Ref<ProbeBehaviour> kept(mine[0]);
    EXPECT_NE(mine[0], second->GetBehaviours<ProbeBehaviour>()[0]);
    // Behaviours come layer by layer and, within a layer, state by state: Idle and Target from
    // layer 0, then Other from layer 1.
    EXPECT_EQ(mine[2]->layerIndex(), 1);
    EXPECT_EQ(mine[2]->label, "Other");
    first->Step(0.1f);
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"Idle.enter@0", "Other.enter@1"}));
    // Dropping the controller destroys the behaviours of all states, including Target, which was
    // never entered, and sends no exit calls first.
    first->SetRuntimeAnimatorController(nullptr);
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"Idle.destroyed", "Target.destroyed", "Other.destroyed"}));
    EXPECT_TRUE(first->GetBehaviours<ProbeBehaviour>().empty());
    engine::Destroy(second->sceneObject());
    Step();
    const auto calls = test::TakeCalls();
    // Counts by suffix, so other calls recorded during the same Step do not matter.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.ends_with(".destroyed"); }),
              3);
    EXPECT_FALSE(kept);
}

TEST_F(AnimatorTest, ClipEventsReachTheReceiversOnTheObjectOncePerPass) {
    Ref<AnimationClip> loop = Clip("Loop", 1, true);
    loop->AddEvent(Event(0, "Start"));
    loop->AddEvent(Event(0.5f, "Middle"));
    Idle().motion = loop;
    Animator* animator = MakeAnimator();
    animator->Step(0.6f);
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"Idle.enter@0", "event:Start", "event:Middle"}));
    // Moves from 0.6 to 1.6, passing Start at 1.0 and Middle at 1.5. The next step goes on to 3.6
    // and passes two whole passes' worth, still in time order.
    animator->Step(1.0f);
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"event:Start", "event:Middle"}));
    animator->Step(2.0f);
    EXPECT_EQ(test::TakeCalls(),
              (std::vector<std::string>{"event:Start", "event:Middle", "event:Start", "event:Middle"}));
}

// A content clip far shorter than a frame would owe events for passes beyond count.
TEST_F(AnimatorTest, AFlickeringLoopSendsABoundedNumberOfEventsPerUpdate) {
    Ref<AnimationClip> loop = Clip("Flicker", 1e-15f, true);
    loop->AddEvent(Event(0, "Start"));
    Idle().motion = loop;
    Animator* animator = MakeAnimator();
    // One second over a clip of 1e-15 s is about 1e15 passes. The limit of 100 covers the whole
    // list, including Idle's enter call, and the lower bound shows that events are capped rather
    // than dropped.
    animator->Step(1.0f);
    const std::vector<std::string> calls = test::TakeCalls();
    EXPECT_GT(calls.size(), 1u);
    EXPECT_LE(calls.size(), 100u);
}

TEST_F(AnimatorTest, ALayerOfWeightZeroSendsNoEvents) {
    Ref<AnimationClip> clip = Clip("Waving", 1);
    clip->AddEvent(Event(0.1f, "Wave"));
    AnimatorControllerLayer upper;
    upper.name = "Upper";
    upper.defaultWeight = 0;
    upper.states = {State("Other", clip)};
    controller->layers().push_back(upper);
    Animator* animator = MakeAnimator();
    animator->Step(0.5f);
    // The layer's state is entered although its weight is 0; only the event at 0.1 s, passed in
    // this step, is held back.
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"Idle.enter@0", "Other.enter@1"}));
    // Starts the clip again from 0 so that the event is passed a second time, now with weight.
    // Other is already the current state, so no new exit or enter call is recorded.
    animator->Play("Other", 1, 0);
    animator->SetLayerWeight(1, 1);
    animator->Step(0.5f);
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"event:Wave"}));
}

TEST_F(AnimatorTest, AnOverrideSwapsClipsBySlot) {
    AnimatorStateTransition onExit = To("Target");
    onExit.hasExitTime = true;
    Idle().transitions = {onExit};
    Ref<AnimatorOverrideController> override = AnimatorOverrideController::Create(controller.Get());
    Ref<AnimationClip> longer = Clip("Longer", 3);
    longer->AddEvent(Event(2.5f, "Late"));
    // A slot goes by the name of the clip in the base controller, not by the state's name or the
    // new clip's. A slot without an override gives the base clip back.
    override->SetClip("IdleClip", longer.Get());
    EXPECT_EQ(override->GetClip("IdleClip"), longer.Get());
    EXPECT_EQ(override->GetClip("TargetClip"), controller->layers()[0].states[1].motion.Get());
    Animator* animator = MakeAnimator();
    animator->SetRuntimeAnimatorController(override.Get());
    // The base clip of 1 s would have ended by now; with the 3 s clip in its place, the exit comes
    // only at the end of the second step.
    animator->Step(1.5f);
    EXPECT_EQ(Current(*animator), "Idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 3);
    animator->Step(1.5f);
    EXPECT_EQ(Current(*animator), "Target");
    EXPECT_NE(std::find(test::Calls().begin(), test::Calls().end(), "event:Late"), test::Calls().end());

    ExpectErrors();
    override->SetClip("NoSuchClip", longer.Get());
    EXPECT_TRUE(log.Contains("has no clip 'NoSuchClip'"));
}

TEST_F(AnimatorTest, ActivationStartsAgainInTheDefaultState) {
    Idle().transitions = {To("Target", {{AnimatorConditionMode::If, "Open", 0}})};
    Animator* animator = MakeAnimator();
    animator->SetBool("Open", true);
    Step();
    EXPECT_EQ(Current(*animator), "Target");
    test::TakeCalls();
    // Switching the object off and on resets the state and the parameters at once, before any
    // update. Open is false again, so the transition to Target is not taken a second time.
    animator->sceneObject().SetActive(false);
    animator->sceneObject().SetActive(true);
    EXPECT_EQ(Current(*animator), "Idle");
    EXPECT_FALSE(animator->GetBool("Open"));
    Step();
    // Target's exit is not reported: the restart leaves its state without a call.
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"Idle.enter@0"}));
    EXPECT_EQ(Current(*animator), "Idle");
}

TEST_F(AnimatorTest, ScaledAnimatorsStopWithTheTimeScaleAndUnscaledOnesGoOn) {
    Animator* scaled = MakeAnimator("Scaled");
    Animator* unscaled = MakeAnimator("Unscaled");
    Animator* disabled = MakeAnimator("Disabled");
    // Unscaled like the running one, so that being disabled is the only thing that holds it at 0.
    disabled->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    disabled->SetEnabled(false);
    unscaled->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    unscaled->SetSpeed(2);
    Engine().timeState().timeScale = 0;
    Step(30);
    EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    // At speed 2 the 1 s clip is through after 0.5 s of unscaled time, which these updates supply.
    EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(disabled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

TEST_F(AnimatorTest, PlayJumpsAtTheNextUpdate) {
    Animator* animator = MakeAnimator();
    animator->Step(0.1f);
    test::TakeCalls();
    animator->Play("Target", -1, 0.25f);
    EXPECT_EQ(Current(*animator), "Idle");
    // A step of zero is enough to carry out a waiting Play, and it leaves the start time as given.
    animator->Step(0);
    EXPECT_EQ(test::TakeCalls(), (std::vector<std::string>{"Idle.exit@0", "Target.enter@0"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    // Target lasts 2 s, so one second adds 0.5 to the 0.25 it started from. Play without a time on
    // the current state then changes nothing, and 0.75 stays.
    animator->Step(1);
    animator->Play("Target");
    animator->Step(0);
    EXPECT_TRUE(test::TakeCalls().empty());
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
}

TEST_F(AnimatorTest, RootMotionComesFromTheClipTurnedIntoTheWorld) {
    Idle().motion->SetRootVelocity(Vector3(0, 0, 2));
    Idle().motion->SetRootAngularVelocity(Vector3(0, 90, 0));
    Animator* animator = MakeAnimator();
    animator->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    animator->SetSpeed(0.5f);
    // The clip moves along z at 2; the object's turn of 90 degrees about y makes that x, and speed
    // 0.5 halves it to 1. The spin is about y itself, so the turn leaves its axis alone and only
    // the speed counts: 90 becomes 45.
    EXPECT_TRUE(mathtest::Near(animator->velocity(), Vector3(1, 0, 0)));
    EXPECT_TRUE(mathtest::Near(animator->angularVelocity(), Vector3(0, 45, 0)));
    animator->Play("Target");
    animator->Step(0);
    EXPECT_TRUE(mathtest::Near(animator->velocity(), Vector3::zero()));
}

TEST_F(AnimatorTest, BadNamesAreReportedAndChangeNothing) {
    ExpectErrors();
    // The first transition has no condition and the second has one on a missing parameter. Both
    // are reported as soon as the controller is bound, and neither is taken.
    Idle().transitions = {To("Nowhere"), To("Target", {{AnimatorConditionMode::If, "Missing", 0}})};
    Animator* animator = MakeAnimator();
    EXPECT_TRUE(log.Contains("state 'Idle': transition to unknown state 'Nowhere'"));
    EXPECT_TRUE(log.Contains("condition on unknown parameter 'Missing'"));
    animator->SetTrigger("Hide");
    // Open exists but is a bool, so the call is refused rather than converted.
    animator->SetInteger("Open", 1);
    animator->Play("Nowhere");
    animator->Step(1);
    EXPECT_EQ(Current(*animator), "Idle");
    EXPECT_TRUE(log.Contains("parameter 'Hide' does not exist"));
    EXPECT_TRUE(log.Contains("parameter 'Open' is a bool, not a int"));
    EXPECT_TRUE(log.Contains("Play could not find state 'Nowhere'"));
}

}  // namespace
