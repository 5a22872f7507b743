/*
 * Checks the order in which the engine delivers life-cycle, per-frame and application callbacks,
 * and what happens to objects and Refs once they are destroyed. Probe components append each
 * callback to the shared Calls() list, and a test compares that list with an exact sequence. A
 * typical test builds objects, drains the list to drop the set-up noise, acts or installs a hook
 * on a probe, runs frames with Step, and drains the list again. Changes of activity call back at
 * once, while Start, the update callbacks and destruction need a Step, so where a test drains the
 * list is part of what it proves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Errors.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"
#include "support/Calls.h"
#include "support/EngineTest.h"

using engine::Ref;
using engine::SceneObject;
using test::Calls;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Records every callback as "<object>.<callback>"; a hook keyed by the callback's name runs right after it.
class LifeProbe : public engine::Behaviour {
    ENGINE_TYPE(LifeProbe, engine::Behaviour)

public:
    // Keys are the strings passed to Record, so a callback with an argument is hooked as
    // "Pause(true)", not by its method name. std::less<> lets find take the string_view without
    // building a std::string. A hook is kept until erased and runs on each matching callback, so
    // one that must act once has to erase its own key.
    std::map<std::string, std::function<void()>, std::less<>> on;

protected:
    // Virtual so that a subclass on the same object can be told apart in the log without
    // overriding the callbacks.
    virtual std::string Label() const { return name(); }
    void Record(std::string_view what) {
        // The call is logged before the hook runs, so whatever the hook triggers appears after its
        // cause: a hook on A's Update that disables B gives "A.Update", "B.OnDisable".
        Calls().push_back(Label() + "." + std::string(what));
        // A copy: the hook may remove itself.
        if (auto it = on.find(what); it != on.end()) std::function<void()>(it->second)();
    }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Record(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Record("Quit"); }
};

// A second probe on the same object, told apart by a "+" after the object's name.
class LateProbe : public LifeProbe {
    ENGINE_TYPE(LateProbe, LifeProbe)

protected:
    std::string Label() const override { return name() + "+"; }
};

// A component with no per-frame callbacks at all, to check that such classes still get the life-cycle ones.
class QuietProbe : public engine::Component {
    ENGINE_TYPE(QuietProbe, engine::Component)

protected:
    // Writes to the list directly, without hooks. The label still ends in ".Awake", so a filtered
    // Take that asks for "Awake" would keep these entries too.
    void Awake() override { Calls().push_back(name() + ".Quiet.Awake"); }
    void OnDestroy() override { Calls().push_back(name() + ".Quiet.OnDestroy"); }
};

class LifecycleTest : public test::EngineTest {
protected:
    // The list is shared by the tests, so it is emptied after the base set-up, and leftovers from
    // an earlier test cannot reach the first Take.
    void SetUp() override {
        EngineTest::SetUp();
        Calls().clear();
    }

    // The calls recorded since the last Take.
    std::vector<std::string> Take() { return test::TakeCalls(); }
    // The same, keeping only the callbacks named.
    std::vector<std::string> Take(std::initializer_list<std::string_view> only) {
        // The unfiltered Take empties the whole list, so entries that are not kept are lost and a
        // later Take will not return them.
        std::vector<std::string> kept;
        for (std::string& call : Take()) {
            // Takes the text after the last dot: "A.Quiet.Awake" gives "Awake" and "P+.OnEnable"
            // gives "OnEnable". The view points into call, so it must be compared before call is
            // moved from.
            std::string_view callback = std::string_view(call).substr(call.rfind('.') + 1);
            if (std::find(only.begin(), only.end(), callback) != only.end()) kept.push_back(std::move(call));
        }
        return kept;
    }

    // Without a parent the object becomes a root. The new object's own active flag is on, but
    // under an inactive parent it is inactive in the hierarchy, and its components do not wake.
    static Ref<SceneObject> Make(const std::string& name, Ref<SceneObject> parent = nullptr) {
        return SceneObject::Create(name, parent ? &parent->transform() : nullptr);
    }
    static Ref<SceneObject> MakeInactive(const std::string& name, Ref<SceneObject> parent = nullptr) {
        Ref<SceneObject> o = Make(name, parent);
        // Switched off while it has no probe yet, so nothing is recorded and components added
        // later stay asleep.
        o->SetActive(false);
        return o;
    }
    // A probe on an inactive object, so hooks can be set before its Awake; activate the object to wake it.
    static Ref<LifeProbe> SleepingProbe(const std::string& name) {
        return MakeInactive(name)->AddComponent<LifeProbe>();
    }
};

// ---- Creation ---------------------------------------------------------------------------------------------------

TEST_F(LifecycleTest, NewObjectGetsAwakeAndOnEnableAtOnceAndStartBeforeItsFirstFixedUpdate) {
    clock().SetFrameDelta(0.02);  // one physics step in every frame, the first one included
    Ref<SceneObject> a = Make("A");
    a->AddComponent<LifeProbe>();
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable"));

    Step();
    EXPECT_THAT(Take(), ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate"));

    // Start is once per component, whatever happens to its activity afterwards.
    a->SetActive(false);
    // Off and on again between two frames: both callbacks arrive at once, ahead of the frame's
    // own, and the list below has no second Start.
    a->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("A.OnDisable", "A.OnEnable", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

// The list is read once, at the end, and compared exactly, so it also proves that neither Step
// recorded anything else for this component.
TEST_F(LifecycleTest, ComponentWithoutPerFrameCallbacksStillWakesAndDies) {
    Ref<SceneObject> a = Make("A");
    a->AddComponent<QuietProbe>();
    Step();
    engine::Destroy(a);
    Step();
    EXPECT_THAT(Take(), ElementsAre("A.Quiet.Awake", "A.Quiet.OnDestroy"));
}

// Each component gets its Awake and OnEnable together before the next one is touched, so an
// OnEnable cannot count on a later sibling or a child having had its Awake. An object's components
// come first, then its first child's whole subtree, then the next child.
TEST_F(LifecycleTest, ActivationWakesComponentByComponentInHierarchyPreOrder) {
    Ref<SceneObject> root = MakeInactive("Root");
    Ref<SceneObject> first = Make("First", root);
    Ref<SceneObject> inner = Make("Inner", first);
    Ref<SceneObject> second = Make("Second", root);
    for (const Ref<SceneObject>& o : {root, first, inner, second}) {
        o->AddComponent<LifeProbe>();
        o->AddComponent<QuietProbe>();
    }
    EXPECT_THAT(Take(), IsEmpty());
    // The two flags differ on purpose: Inner's own flag is on, but the inactive Root two levels up
    // decides its state in the hierarchy.
    EXPECT_FALSE(inner->activeInHierarchy());
    EXPECT_TRUE(inner->activeSelf());

    root->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("Root.Awake", "Root.OnEnable", "Root.Quiet.Awake",     //
                                    "First.Awake", "First.OnEnable", "First.Quiet.Awake",  //
                                    "Inner.Awake", "Inner.OnEnable", "Inner.Quiet.Awake",  //
                                    "Second.Awake", "Second.OnEnable", "Second.Quiet.Awake"));
    EXPECT_TRUE(inner->activeInHierarchy());
}

// Awake depends on the object being active, while OnEnable and Start also need the behaviour
// enabled. Start stays owed however many frames pass in between.
TEST_F(LifecycleTest, DisabledBehaviourGetsAwakeButNoOnEnableAndStartsWhenFirstEnabled) {
    Ref<LifeProbe> probe = SleepingProbe("A");
    probe->SetEnabled(false);
    probe->sceneObject().SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("A.Awake"));
    EXPECT_FALSE(probe->isActiveAndEnabled());

    Step(3);
    EXPECT_THAT(Take(), IsEmpty());

    probe->SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("A.OnEnable"));
    Step();
    // This is the fourth frame of 1/60 s. Game time goes from 0.05 to about 0.067 s and passes
    // 0.06, the third multiple of the 0.02 s physics step, so one FixedUpdate is due.
    EXPECT_THAT(Take(), ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

// OnEnable has already been delivered here, but no frame ran before the disable. The Start that
// was due must be neither delivered while disabled nor forgotten.
TEST_F(LifecycleTest, BehaviourDisabledBeforeItsStartGetsStartWhenNextEnabled) {
    Ref<LifeProbe> probe = Make("A")->AddComponent<LifeProbe>();
    probe->SetEnabled(false);
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));

    probe->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
    // Start has now run, so this second round trip yields OnDisable and OnEnable but no further
    // Start.
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("A.OnDisable", "A.OnEnable", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, BehaviourDisablingItselfInAwakeGetsNoOnEnable) {
    Ref<LifeProbe> probe = SleepingProbe("A");
    // Runs between Awake and the OnEnable that would follow, so the enabled flag has to be looked
    // at after Awake returns. The probe must be asleep when the hook is set, since AddComponent on
    // an active object would have run Awake already.
    probe->on["Awake"] = [probe] { probe->SetEnabled(false); };
    probe->sceneObject().SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("A.Awake"));
}

// ---- Activity ---------------------------------------------------------------------------------------------------

TEST_F(LifecycleTest, SetActiveAndSetEnabledDeliverOnEnableAndOnDisableOnlyOnChange) {
    Ref<SceneObject> parent = Make("P");
    Ref<SceneObject> child = Make("C", parent);
    parent->AddComponent<LifeProbe>();
    Ref<LifeProbe> c = child->AddComponent<LifeProbe>();
    Take();

    // One step of the script: action names it in a failure message, and expected is the full list
    // of calls that run may cause, empty for no change.
    struct Case {
        const char* action;
        std::function<void()> run;
        std::vector<std::string> expected;
    };
    // The rows run in order on the same two objects, and each starts from the state the previous
    // one left. C is enabled silently while P is off, then C's object is switched off, so
    // activating P reaches P alone, and C.OnEnable waits for its own object. Moving or removing a
    // row changes what the later ones expect.
    const std::vector<Case> script = {
        {"disable C", [&] { c->SetEnabled(false); }, {"C.OnDisable"}},
        {"disable C again", [&] { c->SetEnabled(false); }, {}},
        {"deactivate P (C already disabled)", [&] { parent->SetActive(false); }, {"P.OnDisable"}},
        {"enable C under an inactive parent", [&] { c->SetEnabled(true); }, {}},
        {"deactivate P again", [&] { parent->SetActive(false); }, {}},
        {"deactivate C's object under the inactive parent", [&] { child->SetActive(false); }, {}},
        {"activate P (C's object stays off)", [&] { parent->SetActive(true); }, {"P.OnEnable"}},
        {"activate C's object", [&] { child->SetActive(true); }, {"C.OnEnable"}},
        {"deactivate P with C live", [&] { parent->SetActive(false); }, {"P.OnDisable", "C.OnDisable"}},
        {"activate P with C live", [&] { parent->SetActive(true); }, {"P.OnEnable", "C.OnEnable"}},
        {"activate P again", [&] { parent->SetActive(true); }, {}},
    };
    for (const Case& step : script) {
        step.run();
        EXPECT_EQ(Take(), step.expected) << step.action;
    }
}

TEST_F(LifecycleTest, ChildMadeUnderAnInactiveParentWakesWithIt) {
    Ref<SceneObject> parent = MakeInactive("P");
    Ref<SceneObject> child = Make("C", parent);
    child->AddComponent<LifeProbe>();
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // A frame passes while the child is asleep, to show that neither a Start nor an update is
    // delivered before Awake.
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("C.Awake", "C.OnEnable"));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDeactivatesAndBackReactivates) {
    Ref<SceneObject> active = Make("Active");
    Ref<SceneObject> inactive = MakeInactive("Inactive");
    Ref<SceneObject> child = Make("C", active);
    Ref<SceneObject> grandchild = Make("G", child);
    child->AddComponent<LifeProbe>();
    grandchild->AddComponent<LifeProbe>();
    Take();

    // Only the parent changes; the objects' own flags stay on. The effective state of the whole
    // moved subtree is worked out again inside SetParent, parent before child, with no frame
    // needed.
    child->transform().SetParent(&inactive->transform());
    EXPECT_THAT(Take(), ElementsAre("C.OnDisable", "G.OnDisable"));
    EXPECT_FALSE(grandchild->activeInHierarchy());
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    child->transform().SetParent(&active->transform());
    EXPECT_THAT(Take(), ElementsAre("C.OnEnable", "G.OnEnable"));

    // An object that never woke up wakes when it is moved into the active part of the scene.
    Ref<SceneObject> sleeper = Make("S", inactive);
    sleeper->AddComponent<LifeProbe>();
    EXPECT_THAT(Take(), IsEmpty());
    // A null parent makes it a root, with no inactive ancestor left, so the delayed Awake comes
    // now.
    sleeper->transform().SetParent(nullptr);
    EXPECT_THAT(Take(), ElementsAre("S.Awake", "S.OnEnable"));
}

TEST_F(LifecycleTest, InactiveObjectsAndDisabledBehavioursGetNoPerFrameCallbacks) {
    // With a physics step in each frame, a missing FixedUpdate shows that it was withheld, not
    // that none was due.
    clock().SetFrameDelta(0.02);
    MakeInactive("Off")->AddComponent<LifeProbe>();
    Ref<SceneObject> parentOff = MakeInactive("ParentOff");
    Make("UnderOff", parentOff)->AddComponent<LifeProbe>();
    Ref<LifeProbe> disabled = Make("Disabled")->AddComponent<LifeProbe>();
    disabled->SetEnabled(false);
    Ref<LifeProbe> laterOff = Make("LaterOff")->AddComponent<LifeProbe>();
    // LaterOff gets one complete frame first, so the test also covers a behaviour that was already
    // receiving updates and must stop.
    Step();
    laterOff->sceneObject().SetActive(false);
    Take();

    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
}

// ---- Changes during a frame -------------------------------------------------------------------------------------

TEST_F(LifecycleTest, ComponentMadeDuringUpdateWaitsForTheNextFrame) {
    Ref<LifeProbe> spawner = Make("S")->AddComponent<LifeProbe>();
    // Gets the spawner's own Start out of the way, so the next two lists differ only by what the
    // hook creates.
    Step();
    Take();
    spawner->on["Update"] = [spawner] {
        spawner->on.erase("Update");  // once
        Make("N")->AddComponent<LifeProbe>();
        spawner->sceneObject().AddComponent<QuietProbe>();
    };

    Step();
    // Awake and OnEnable run inside AddComponent, in the middle of the Update pass. N then gets
    // neither Update nor LateUpdate in this frame, as it has not had its Start.
    EXPECT_THAT(Take(),
                ElementsAre("S.FixedUpdate", "S.Update", "N.Awake", "N.OnEnable", "S.Quiet.Awake", "S.LateUpdate"));
    Step();
    // N's Start comes before the first FixedUpdate of the frame, and from then on N follows S in
    // each pass.
    EXPECT_THAT(Take(), ElementsAre("N.Start", "S.FixedUpdate", "N.FixedUpdate", "S.Update", "N.Update", "S.LateUpdate",
                                    "N.LateUpdate"));
}

// The Start pass must pick up behaviours that become ready while it runs. If it worked from a list
// fixed beforehand, B would miss this frame's Update and LateUpdate.
TEST_F(LifecycleTest, ComponentEnabledDuringStartStartsInTheSamePass) {
    Ref<LifeProbe> first = Make("A")->AddComponent<LifeProbe>();
    Ref<LifeProbe> second = Make("B")->AddComponent<LifeProbe>();
    second->SetEnabled(false);
    first->on["Start"] = [second] { second->SetEnabled(true); };
    Take();

    Step();
    // There is no FixedUpdate because this is the first frame: 1/60 s is about 0.017 s, less than
    // one 0.02 s physics step.
    EXPECT_THAT(Take(), ElementsAre("A.Start", "B.OnEnable", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
                                    "B.LateUpdate"));
}

TEST_F(LifecycleTest, BehaviourDisabledDuringUpdateMissesTheRestOfTheFrame) {
    Ref<LifeProbe> first = Make("A")->AddComponent<LifeProbe>();
    Ref<LifeProbe> second = Make("B")->AddComponent<LifeProbe>();
    Step();
    Take();
    // A runs before B in the pass, so B is switched off while its own Update is still to come. B
    // has had its FixedUpdate by then, and loses Update and LateUpdate.
    first->on["Update"] = [second] { second->SetEnabled(false); };

    Step();
    EXPECT_THAT(Take(), ElementsAre("A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.OnDisable", "A.LateUpdate"));
}

TEST_F(LifecycleTest, BehaviourReenabledDuringUpdateIsCalledFromTheNextPass) {
    // B switched off and on by A's Update, whether B's turn in the pass has come (B first) or not (B second): it is
    // not called again, nor late, in this Update pass; it is back from the next pass on, behind A.
    for (bool reenabledFirst : {true, false}) {
        SCOPED_TRACE(reenabledFirst ? "B before A" : "B after A");
        // Each creation order needs an empty engine, or the probes of the first round would still
        // be called in the second.
        FreshEngine();
        Ref<LifeProbe> b, a;
        if (reenabledFirst) {
            b = Make("B")->AddComponent<LifeProbe>();
            a = Make("A")->AddComponent<LifeProbe>();
        } else {
            a = Make("A")->AddComponent<LifeProbe>();
            b = Make("B")->AddComponent<LifeProbe>();
        }
        Step();
        Take();
        a->on["Update"] = [a, b] {
            // Without this the hook would toggle B again in the last Step, and the order checked
            // there would not be that of an undisturbed pass.
            a->on.erase("Update");
            b->SetEnabled(false);
            b->SetEnabled(true);
        };
        Step();
        std::vector<std::string> updates = Take({"Update", "OnDisable", "OnEnable", "LateUpdate"});
        if (reenabledFirst) {
            EXPECT_THAT(updates, ElementsAre("B.Update", "A.Update", "B.OnDisable", "B.OnEnable", "A.LateUpdate",
                                             "B.LateUpdate"));
        } else {
            EXPECT_THAT(updates, ElementsAre("A.Update", "B.OnDisable", "B.OnEnable", "A.LateUpdate", "B.LateUpdate"));
        }
        Step();
        // Re-enabling has moved B to the end of the order for good, even when it was created
        // before A.
        EXPECT_THAT(Take({"Update"}), ElementsAre("A.Update", "B.Update"));
    }
}

// ---- Destroy ----------------------------------------------------------------------------------------------------

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameThenEveryRefReadsNull) {
    Ref<LifeProbe> killer = Make("K")->AddComponent<LifeProbe>();
    Ref<SceneObject> victim = Make("V");
    Ref<SceneObject> victimChild = Make("VC", victim);
    Ref<LifeProbe> probe = victim->AddComponent<LifeProbe>();
    Ref<engine::Transform> childTransform = &victimChild->transform();
    Step();
    Take();

    bool aliveInLateUpdate = false;
    killer->on["Update"] = [killer, victim] {
        killer->on.erase("Update");
        engine::Destroy(victim);
    };
    // LateUpdate comes after the killer's Update in the same frame, so this sees the object with
    // its destruction requested but not yet carried out. The flag is captured by reference and is
    // a local that outlives the Step.
    probe->on["LateUpdate"] = [&aliveInLateUpdate, probe] {
        aliveInLateUpdate = probe->sceneObject().IsDestroyRequested() && probe != nullptr;
    };
    const size_t liveBefore = engine::ObjectRegistry::Instance().LiveCount();

    Step();
    // The request takes no callbacks away: V still gets the rest of this frame, and OnDisable and
    // OnDestroy follow the last LateUpdate.
    EXPECT_THAT(Take(), ElementsAre("K.FixedUpdate", "V.FixedUpdate", "K.Update", "V.Update", "K.LateUpdate",
                                    "V.LateUpdate", "V.OnDisable", "V.OnDestroy"));
    EXPECT_TRUE(aliveInLateUpdate);
    EXPECT_TRUE(victim == nullptr);
    EXPECT_TRUE(probe == nullptr);
    EXPECT_TRUE(victimChild == nullptr);
    EXPECT_TRUE(childTransform == nullptr);
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe.Get(), nullptr);
    // Comparing a stale Ref is fine, but going through it with -> throws. This holds for objects,
    // components and transforms alike.
    EXPECT_THROW((void)victim->name(), engine::MissingReferenceError);
    EXPECT_THROW(probe->SetEnabled(false), engine::MissingReferenceError);
    EXPECT_THROW((void)childTransform->position(), engine::MissingReferenceError);
    // The object, its child, two transforms and the probe.
    EXPECT_EQ(engine::ObjectRegistry::Instance().LiveCount(), liveBefore - 5);
    EXPECT_TRUE(SceneObject::Find("V") == nullptr);
    // Two stale Refs to the same dead object, and a stale Ref and null, all compare equal.
    EXPECT_TRUE(victim == Ref<SceneObject>(victim));
    EXPECT_TRUE(victim == Ref<SceneObject>());
}

// Teardown goes over the hierarchy twice, parent first each time. By the time P.OnDestroy runs,
// the child's behaviours are disabled as well.
TEST_F(LifecycleTest, DestroyingAHierarchyDisablesEverythingBeforeAnyOnDestroy) {
    Ref<SceneObject> parent = Make("P");
    Ref<SceneObject> child = Make("C", parent);
    parent->AddComponent<LifeProbe>();
    child->AddComponent<LifeProbe>();
    Take();
    engine::Destroy(parent);
    Step();
    EXPECT_THAT(Take({"OnDisable", "OnDestroy"}),
                ElementsAre("P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_TRUE(child == nullptr);
}

TEST_F(LifecycleTest, ComponentAddedByAnOnDisableOfATeardownIsDisabledBeforeAnyOnDestroy) {
    Ref<SceneObject> parent = Make("P");
    Ref<SceneObject> child = Make("C", parent);
    parent->AddComponent<LifeProbe>();
    Ref<LifeProbe> c = child->AddComponent<LifeProbe>();
    // One on an object whose OnDisable pass is over, one on the object whose OnDisable is running.
    c->on["OnDisable"] = [parent, child] {
        parent->AddComponent<LateProbe>();
        child->AddComponent<LateProbe>();
    };
    Take();
    engine::Destroy(parent);
    Step();
    EXPECT_THAT(Take({"Awake", "OnEnable", "OnDisable", "OnDestroy"}),
                ElementsAre("P.OnDisable", "C.OnDisable", "P+.Awake", "P+.OnEnable", "C+.Awake", "C+.OnEnable",
                            "C+.OnDisable", "P+.OnDisable", "P.OnDestroy", "P+.OnDestroy", "C.OnDestroy",
                            "C+.OnDestroy"));
}

TEST_F(LifecycleTest, ObjectMovedUnderADyingHierarchyByAnOnDestroyDiesWithIt) {
    Ref<SceneObject> dying = Make("D");
    Ref<LifeProbe> probe = dying->AddComponent<LifeProbe>();
    Ref<SceneObject> mover = Make("M");
    Ref<SceneObject> moverChild = Make("MC", mover);
    mover->AddComponent<LifeProbe>();
    moverChild->AddComponent<LifeProbe>();
    // D is already disabled and in its OnDestroy when M arrives. The newcomers go through both
    // stages themselves: M and MC are disabled first, and then both are destroyed.
    probe->on["OnDestroy"] = [dying, mover] { mover->transform().SetParent(&dying->transform()); };
    Take();
    engine::Destroy(dying);
    Step();
    EXPECT_THAT(Take({"OnEnable", "OnDisable", "OnDestroy"}),
                ElementsAre("D.OnDisable", "D.OnDestroy", "M.OnDisable", "MC.OnDisable", "M.OnDestroy",
                            "MC.OnDestroy"));
    EXPECT_TRUE(mover == nullptr);
    EXPECT_TRUE(moverChild == nullptr);
}

TEST_F(LifecycleTest, ObjectMovedOutOfADyingHierarchyIsDestroyedWithIt) {
    // Moving the child to the root does not save it once teardown has begun; the cases differ in
    // which callbacks it gets on the way.
    struct Case {
        const char* mover;     // whose callback moves the child out
        const char* callback;  // and in which callback
        std::vector<std::string> expected;
    };
    // Until the last OnDisable the hierarchy lives (the moved child is enabled again, then disabled); after, nothing.
    const Case cases[] = {
        {"P", "OnDestroy", {"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}},
        {"C", "OnDestroy", {"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}},
        {"P", "OnDisable", {"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}},
        {"C", "OnDisable", {"P.OnDisable", "C.OnDisable", "C.OnEnable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}},
    };
    for (const Case& test : cases) {
        FreshEngine();
        Ref<SceneObject> parent = Make("P");
        Ref<SceneObject> child = Make("C", parent);
        Ref<SceneObject> grandchild = Make("G", child);
        Ref<LifeProbe> probes[] = {parent->AddComponent<LifeProbe>(), child->AddComponent<LifeProbe>()};
        // The string_view makes this compare characters; two const char* would be compared by
        // address.
        probes[test.mover == std::string_view("P") ? 0 : 1]->on[test.callback] = [child] {
            child->transform().SetParent(nullptr);
        };
        Take();
        engine::Destroy(parent);
        Step();
        EXPECT_EQ(Take({"OnEnable", "OnDisable", "OnDestroy"}), test.expected) << test.mover << "." << test.callback;
        EXPECT_TRUE(child == nullptr) << test.mover << "." << test.callback;
        EXPECT_TRUE(grandchild == nullptr) << test.mover << "." << test.callback;
        // One more frame shows that the moved child left nothing behind that still gets callbacks.
        Step();
        EXPECT_THAT(Take(), IsEmpty());
    }
}

// The hook tries three ways to bring something to life: adding a component, activating a sleeping
// object and enabling a disabled behaviour. None causes an Awake or OnEnable. S and P+ therefore
// get no OnDestroy either, while Off does, because it was awake before.
TEST_F(LifecycleTest, NothingInADyingHierarchyWakesOrEnablesOnceItsOnDestroysBegin) {
    Ref<SceneObject> parent = Make("P");
    Ref<SceneObject> sleeper = MakeInactive("S", parent);
    sleeper->AddComponent<LifeProbe>();
    Ref<LifeProbe> p = parent->AddComponent<LifeProbe>();
    Ref<LifeProbe> off = Make("Off", parent)->AddComponent<LifeProbe>();
    off->SetEnabled(false);
    p->on["OnDestroy"] = [parent, sleeper, off] {
        parent->AddComponent<LateProbe>();
        sleeper->SetActive(true);
        off->SetEnabled(true);
    };
    Take();
    engine::Destroy(parent);
    Step();
    EXPECT_THAT(Take({"Awake", "OnEnable", "OnDisable", "OnDestroy"}),
                ElementsAre("P.OnDisable", "P.OnDestroy", "Off.OnDestroy"));
    EXPECT_TRUE(sleeper == nullptr);
}

TEST_F(LifecycleTest, DestroyingTwiceOrAfterDeathIsHarmless) {
    Ref<SceneObject> victim = Make("V");
    Ref<LifeProbe> probe = victim->AddComponent<LifeProbe>();
    Take();
    engine::Destroy(victim);
    engine::Destroy(victim);
    engine::Destroy(probe);  // its object goes anyway
    engine::Destroy(victim, 0.5f);
    Step();
    EXPECT_THAT(Take({"OnDisable", "OnDestroy"}), ElementsAre("V.OnDisable", "V.OnDestroy"));

    engine::Destroy(victim);
    engine::Destroy(probe);
    engine::Destroy(static_cast<engine::Object*>(nullptr));
    engine::Destroy(Ref<SceneObject>());
    // 40 frames of 1/60 s are about 0.67 s, beyond the 0.5 s of the delayed request above, so a
    // leftover of it would come due within this run.
    Step(40);
    EXPECT_THAT(Take(), IsEmpty());
}

// Destroying a component follows the same timing as destroying an object: it gets the rest of the
// frame, then OnDisable and OnDestroy.
TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObjectAndItsOtherComponents) {
    Ref<SceneObject> o = Make("O");
    Ref<LifeProbe> doomed = o->AddComponent<LifeProbe>();
    Ref<QuietProbe> kept = o->AddComponent<QuietProbe>();
    Step();
    Take();
    engine::Destroy(doomed);
    EXPECT_EQ(o->GetComponent<LifeProbe>(), doomed.Get());  // still there until the end of the frame
    Step();
    EXPECT_THAT(Take(), ElementsAre("O.FixedUpdate", "O.Update", "O.LateUpdate", "O.OnDisable", "O.OnDestroy"));
    EXPECT_TRUE(doomed == nullptr);
    EXPECT_TRUE(kept != nullptr);
    EXPECT_EQ(o->GetComponent<LifeProbe>(), nullptr);
    EXPECT_EQ(o->components().size(), 2u);  // the transform and the quiet probe
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

// The refusal is an error in the log, not an exception, and the object lives on.
TEST_F(LifecycleTest, DestroyingTheTransformIsRefused) {
    ExpectErrors();
    Ref<SceneObject> o = Make("O");
    engine::Destroy(&o->transform());
    Step();
    EXPECT_TRUE(o != nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Transform"), 1u);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    struct Case {
        float timeScale;
        float seconds;
        int expectedFrame;  // 0: never (within the frames run)
    };
    // 1/60 s frames: 0.1 s of game time is 6 frames at scale 1, 12 at 0.5, 3 at 2, and never at 0.
    const Case cases[] = {{1, 0.1f, 6}, {0.5f, 0.1f, 12}, {2, 0.1f, 3}, {0, 0.1f, 0}, {1, 0.001f, 1}};
    for (const Case& c : cases) {
        FreshEngine();
        engine::Time::SetTimeScale(c.timeScale);
        Ref<SceneObject> o = Make("O");
        engine::Destroy(o, c.seconds);
        int destroyedAt = 0;
        // Stops at the first frame in which the Ref reads null. At scale 0 it runs through all 120
        // frames, and destroyedAt keeps the 0 that stands for never.
        for (int frame = 1; frame <= 120 && !destroyedAt; ++frame) {
            Step();
            if (o == nullptr) destroyedAt = frame;
        }
        EXPECT_EQ(destroyedAt, c.expectedFrame) << "scale " << c.timeScale << ", " << c.seconds << " s";
    }
}

// Late is due at 0.1 + 0.05 = 0.15 s, the end of the ninth frame. Were the delay measured from the
// start of the game, it would be overdue already and go in the seventh.
TEST_F(LifecycleTest, DelayedDestroyMeasuresFromTheCallAndAnImmediateOneWins) {
    Ref<SceneObject> late = Make("Late");
    Ref<SceneObject> both = Make("Both");
    Step(6);  // 0.1 s in
    engine::Destroy(late, 0.05f);
    engine::Destroy(both, 10);
    engine::Destroy(both);
    Step();
    EXPECT_TRUE(both == nullptr);
    Step(1);
    EXPECT_TRUE(late != nullptr);
    Step(1);
    EXPECT_TRUE(late == nullptr);  // 3 frames of 1/60 s after the call
}

// What counts is whether Awake ever ran, not the state at the time of destruction. Under has its
// own flag on, but its inactive parent kept it asleep, so it disappears without a callback.
TEST_F(LifecycleTest, OnDestroyOnlyForComponentsThatWereAwoken) {
    Ref<SceneObject> sleeper = MakeInactive("Sleeper");
    sleeper->AddComponent<LifeProbe>();
    Ref<SceneObject> underSleeper = Make("Under", sleeper);
    underSleeper->AddComponent<LifeProbe>();
    // Awoken, then put to sleep: it still gets OnDestroy (but no second OnDisable).
    Ref<SceneObject> wokeOnce = Make("Woke");
    wokeOnce->AddComponent<LifeProbe>();
    wokeOnce->SetActive(false);
    Take();

    engine::Destroy(sleeper);
    engine::Destroy(wokeOnce);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Woke.OnDestroy"));
    EXPECT_TRUE(underSleeper == nullptr);
}

TEST_F(LifecycleTest, WhatOnDestroyDestroysGoesInTheSamePass) {
    Ref<LifeProbe> first = Make("First")->AddComponent<LifeProbe>();
    Ref<SceneObject> second = Make("Second");
    second->AddComponent<LifeProbe>();
    // The request arrives while destruction is under way, after the frame's updates. The pass has
    // to go on until no requests are left, or Second would survive this Step.
    first->on["OnDestroy"] = [second] { engine::Destroy(second); };
    Take();
    engine::Destroy(&first->sceneObject());
    Step();
    EXPECT_THAT(Take({"OnDisable", "OnDestroy"}),
                ElementsAre("First.OnDisable", "First.OnDestroy", "Second.OnDisable", "Second.OnDestroy"));
    EXPECT_TRUE(second == nullptr);
}

// Nothing below a template wakes, although Part's own flag is on. The single Take at the end
// covers creation, the frame and the destruction.
TEST_F(LifecycleTest, TemplateCanBeDestroyed) {
    Ref<SceneObject> tmpl = SceneObject::CreateTemplate("T");
    Ref<SceneObject> part = Make("Part", tmpl);
    part->AddComponent<LifeProbe>();
    engine::Destroy(tmpl);
    Step();
    EXPECT_TRUE(tmpl == nullptr);
    EXPECT_TRUE(part == nullptr);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifecycleTest, RoutinesStartedByTheDyingAreEndedWithThem) {
    // The lambda captures nothing and takes self by value, so the coroutine keeps its own copy of
    // the Ref while suspended and does not depend on the lambda object.
    auto forever = [](Ref<LifeProbe> self) -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame();
            Calls().push_back(self->name() + ".tick");
        }
    };
    Ref<LifeProbe> probe = Make("Dying")->AddComponent<LifeProbe>();
    // Routines are started in both teardown stages, so ending them once, before OnDisable, would
    // not be enough. Single covers the case where the component is destroyed but its object stays.
    probe->on["OnDisable"] = [probe, forever] { probe->StartRoutine(forever(probe)); };
    probe->on["OnDestroy"] = [probe, forever] { probe->StartRoutine(forever(probe)); };
    Ref<LifeProbe> single = Make("Single")->AddComponent<LifeProbe>();
    single->on["OnDestroy"] = [single, forever] { single->StartRoutine(forever(single)); };
    engine::Destroy(&probe->sceneObject());
    engine::Destroy(single);
    Step();
    EXPECT_EQ(Engine().routines().RunningCount(), 0u);
    // Drops the teardown callbacks; three more frames would then show a ".tick" from any routine
    // that still ran.
    Take();
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(LifecycleTest, AnOnDisableThatAlwaysReEnablesCannotHoldTheFrame) {
    ExpectErrors();
    Ref<SceneObject> dying = Make("Stubborn");
    Ref<LifeProbe> probe = dying->AddComponent<LifeProbe>();
    probe->on["OnDisable"] = [probe] {
        // Off and then on makes a real change, so the behaviour is enabled again each time its
        // OnDisable ends. Teardown must give up after a limited number of tries, log one error and
        // destroy the object anyway.
        probe->SetEnabled(false);
        probe->SetEnabled(true);
    };
    engine::Destroy(dying);
    Step();
    EXPECT_TRUE(dying == nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("keep enabling components"));
}

TEST_F(LifecycleTest, AReusedSlotNeverRevivesADeadHandle) {
    Ref<SceneObject> old = Make("Old");
    Ref<LifeProbe> oldProbe = old->AddComponent<LifeProbe>();
    // Copied while the object lives, so the registry can later be asked about the old handle
    // directly, apart from what Ref does.
    const engine::ObjectHandle oldHandle = old.handle();
    engine::Destroy(old);
    Step();

    bool slotReused = false;
    for (int round = 0; round < 50; ++round) {
        std::vector<Ref<SceneObject>> made;
        // Each round creates 20 objects with their transforms and probes and destroys them all, so
        // slots are freed for the next round and the old index has many chances to come up again.
        for (int i = 0; i < 20; ++i) {
            made.push_back(Make("New"));
            made.back()->AddComponent<LifeProbe>();
            slotReused = slotReused || made.back().handle().index == oldHandle.index;
        }
        for (const Ref<SceneObject>& o : made) engine::Destroy(o);
        Step();
        ASSERT_TRUE(old == nullptr) << round;
        ASSERT_TRUE(oldProbe == nullptr) << round;
        ASSERT_EQ(engine::ObjectRegistry::Instance().Resolve(oldHandle), nullptr) << round;
    }
    EXPECT_TRUE(slotReused);  // otherwise the test proves nothing
    EXPECT_THROW((void)old->name(), engine::MissingReferenceError);
}

// ---- Application callbacks --------------------------------------------------------------------------------------

TEST_F(LifecycleTest, ApplicationCallbacksReachEveryAwokenComponentOfAnActiveObject) {
    Make("Live")->AddComponent<LifeProbe>();
    // Application callbacks look at Awake and at the object's activity, not at the enabled flag,
    // so this probe gets them although it is disabled.
    Make("Disabled")->AddComponent<LifeProbe>()->SetEnabled(false);
    MakeInactive("NeverWoke")->AddComponent<LifeProbe>();
    Ref<SceneObject> sleptLater = Make("SleptLater");
    sleptLater->AddComponent<LifeProbe>();
    // Has been awake, but its object is inactive at the time of the broadcast, so it is left out.
    // The other two silent probes were never awake.
    sleptLater->SetActive(false);
    Ref<SceneObject> tmpl = SceneObject::CreateTemplate("Template");
    tmpl->AddComponent<LifeProbe>();
    Step();
    Take();

    // The calls arrive inside SetPaused itself; no Step is needed before they are read.
    Engine().SetPaused(true);
    EXPECT_TRUE(Engine().isPaused());
    EXPECT_THAT(Take(), ElementsAre("Live.Pause(true)", "Disabled.Pause(true)"));
    Engine().SetPaused(false);
    EXPECT_THAT(Take(), ElementsAre("Live.Pause(false)", "Disabled.Pause(false)"));
    Engine().SetFocused(false);
    EXPECT_THAT(Take(), ElementsAre("Live.Focus(false)", "Disabled.Focus(false)"));
    Engine().Quit();
    EXPECT_TRUE(Engine().isQuitting());
    EXPECT_THAT(Take(), ElementsAre("Live.Quit", "Disabled.Quit"));
}

// If the broadcast simply walked the slots, Third would come first, as it sits where First used to
// be.
TEST_F(LifecycleTest, ApplicationCallbacksFollowCreationOrderEvenInReusedSlots) {
    Ref<SceneObject> first = Make("First");
    first->AddComponent<LifeProbe>();
    Make("Second")->AddComponent<LifeProbe>();
    engine::Destroy(first);
    Step();
    Make("Third")->AddComponent<LifeProbe>();  // takes the first one's slots
    Take();

    Engine().SetFocused(true);
    EXPECT_THAT(Take(), ElementsAre("Second.Focus(true)", "Third.Focus(true)"));
}

TEST_F(LifecycleTest, ApplicationCallbackMayDestroyOrCreateObjects) {
    Ref<LifeProbe> first = Make("First")->AddComponent<LifeProbe>();
    Ref<SceneObject> second = Make("Second");
    second->AddComponent<LifeProbe>();
    // Changes the set of objects during the broadcast: Second must still be called, since its
    // destruction is only requested, and Born wakes at once without getting the pause call.
    first->on["Pause(true)"] = [second] {
        engine::Destroy(second);
        Make("Born")->AddComponent<LifeProbe>();
    };
    Take();
    Engine().SetPaused(true);
    // The destroy is deferred to the next frame's end; the newcomer was not a target of this broadcast.
    EXPECT_THAT(Take(), ElementsAre("First.Pause(true)", "Born.Awake", "Born.OnEnable", "Second.Pause(true)"));
    // The engine is still paused here, and the Step carries out the requested destruction all the
    // same.
    Step();
    EXPECT_TRUE(second == nullptr);
}

}  // namespace
