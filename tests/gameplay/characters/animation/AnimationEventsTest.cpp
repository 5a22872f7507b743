/*
 * Follows animation event keys from receivers called directly, from a state being left and from
 * the turret's fire clip to the place where they arrive. The recording handler and the hub probe
 * both append to the one list behind test::Calls(), so a test compares what arrived and in which
 * order. That list lives outside the fixture and is therefore emptied in SetUp, and again for each
 * row of a table. A key sent to the hub is seen only if the test subscribed to it with Listen
 * beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/AnimationEventKeys.h"
#include "framework/core/events/EventsManager.h"
#include "gameplay/characters/animation/AnimationGroupEventHandler.h"
#include "gameplay/characters/animation/AnimationKeysEventHandler.h"
#include "gameplay/characters/animation/AnimationSoundsEventHandler.h"
#include "gameplay/characters/animation/StateAnimatorListener.h"
#include "platform/animation/Animator.h"
#include "platform/content/FileResources.h"
#include "support/Calls.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Records the keys it handles under its own name.
class RecordingEventHandler final : public AnimationEventHandler {
    ENGINE_TYPE(RecordingEventHandler, AnimationEventHandler)

public:
    void EventHandled(const std::string& eventKey) override {
        // The object's name tells the receivers apart: the key "Hit" on the object "Second" is
        // recorded as "Second:Hit".
        test::Calls().push_back(sceneObject().name() + ":" + eventKey);
    }
};

// Records what reaches the event hub.
class HubProbe final : public IEventHandler {
public:
    // The key is copied into a string because the view may not outlive the call, while the list is
    // read later.
    void OnEvent(std::string_view eventKey, const Params&) override { test::Calls().push_back(std::string(eventKey)); }
};

class AnimationEventsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        test::Calls().clear();
        // The turret test loads its animator controller from this directory.
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
    }

    static Ref<RecordingEventHandler> Recorder(const std::string& name, bool locked = false) {
        Ref<RecordingEventHandler> handler = SceneObject::Create(name)->AddComponent<RecordingEventHandler>();
        handler->IsLocked = locked;
        return handler;
    }

    // The probe is subscribed by address; as a fixture member it lives through the whole test
    // body.
    void Listen(std::string_view key) { EventsManager::Instance().Subscribe(key, &hub); }

    HubProbe hub;
};

TEST_F(AnimationEventsTest, ALockedReceiverIgnoresKeysAndAGroupSkipsOnlyItsLockedMembers) {
    struct Case {
        const char* name;
        bool groupLocked;
        bool secondLocked;
        std::vector<std::string> handled;
    };
    const Case cases[] = {
        {"all open", false, false, {"First:Hit", "Second:Hit", "Third:Hit"}},
        {"a locked member", false, true, {"First:Hit", "Third:Hit"}},
        {"a locked group", true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Calls().clear();
        Ref<AnimationGroupEventHandler> group =
            SceneObject::Create("Group")->AddComponent<AnimationGroupEventHandler>();
        group->IsLocked = c.groupLocked;
        // The expected lists follow the order of this vector. With the group locked none of the
        // three is called, although all of them are open.
        group->_handlers = {Recorder("First"), Recorder("Second", c.secondLocked), Recorder("Third")};
        group->OnEvent("Hit");
        EXPECT_EQ(test::Calls(), c.handled);
    }
}

TEST_F(AnimationEventsTest, AKeysReceiverSendsTheFirstMatchingEntryAndNothingForAnUnknownKey) {
    Listen("Hub/Fire");
    // No message is expected for this key; it is subscribed so that a wrongly sent second match
    // would be recorded.
    Listen("Hub/Again");
    Listen("Hub/Step");
    Ref<AnimationKeysEventHandler> keys = SceneObject::Create("Keys")->AddComponent<AnimationKeysEventHandler>();
    // "Fire" stands here twice and only the first entry counts, so the hub gets "Hub/Fire" and not
    // "Hub/Again". "Land" has no entry and sends nothing.
    keys->_infos = {{"Fire", "Hub/Fire"}, {"Fire", "Hub/Again"}, {"Step", "Hub/Step"}};
    keys->OnEvent("Fire");
    keys->OnEvent("Land");
    keys->OnEvent("Step");
    EXPECT_EQ(test::Calls(), (std::vector<std::string>{"Hub/Fire", "Hub/Step"}));
    keys->IsLocked = true;
    keys->OnEvent("Fire");
    // The count stays at the two keys sent before the lock.
    EXPECT_EQ(test::Calls().size(), 2u);
}

TEST_F(AnimationEventsTest, LeavingAStateWithAListenerSendsItsExitKeyOnce) {
    Listen("Hub/Left");
    Ref<engine::AnimatorController> controller = DataAsset::Create<engine::AnimatorController>();
    controller->parameters() = {{"Go", engine::AnimatorControllerParameterType::Trigger}};
    engine::AnimatorState first;
    first.name = "First";
    Ref<StateAnimatorListener> listener = DataAsset::Create<StateAnimatorListener>();
    listener->exitKey = "Hub/Left";
    // Only the first state carries the listener, so entering or staying in the second sends
    // nothing.
    first.behaviours = {listener};
    engine::AnimatorStateTransition go;
    go.destination = "Second";
    go.conditions = {{engine::AnimatorConditionMode::If, "Go", 0}};
    first.transitions = {go};
    engine::AnimatorState second;
    second.name = "Second";
    // The braces copy both states into the layer, so their transitions and behaviours have to be
    // complete by now.
    controller->layers() = {{"Base Layer", 1, "First", {first, second}}};

    Ref<engine::Animator> animator = SceneObject::Create("Door")->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller.Get());
    // Entering the first state and staying in it must not send the exit key.
    Step(5);
    EXPECT_TRUE(test::Calls().empty());
    animator->SetTrigger("Go");
    // The extra steps after the change would reveal a key sent again on later frames.
    Step(5);
    EXPECT_EQ(test::Calls(), std::vector<std::string>{"Hub/Left"});
}

// The turret's fire clip reports "Fire" once per pass while the turret is focused; a group on the animator's object
// passes it to the key and sound receivers on a child, which the animator does not reach itself.
TEST_F(AnimationEventsTest, TheTurretsFireClipReachesTheHubThroughAGroupReceiver) {
    Listen(AnimationEventKeys::StaticCharacterReady);
    Ref<SceneObject> turret = SceneObject::Create("Turret");
    Ref<SceneObject> receivers = SceneObject::Create("FireEvents", &turret->transform());
    Ref<AnimationKeysEventHandler> keys = receivers->AddComponent<AnimationKeysEventHandler>();
    keys->_infos = {{"Fire", std::string(AnimationEventKeys::StaticCharacterReady)}};
    Ref<AnimationSoundsEventHandler> sounds = receivers->AddComponent<AnimationSoundsEventHandler>();
    // Both receivers answer to the same key, but the sound one adds nothing to the recorded list,
    // which holds only what the hub delivers.
    sounds->_eventInfos = {{"Fire", "explosion"}};
    Ref<AnimationGroupEventHandler> group = turret->AddComponent<AnimationGroupEventHandler>();
    group->_handlers = {keys, sounds};
    Ref<engine::Animator> animator = turret->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        Resources::Load<engine::AnimatorController>("Characters/Animators/Turret").Get());

    // Detecting alone starts the aim; the fire loop also needs the focus flag set further down.
    animator->SetTrigger("Detect");
    Step(120);
    EXPECT_TRUE(test::Calls().empty()) << "no fire before the aim settles";

    animator->SetBool("IsFocused", true);
    Step(140);  // 2.3 s of a 1 s loop whose event is at its middle
    // The loop reports at about 0.5 s and 1.5 s; the next report, at 2.5 s, lies beyond the 2.3 s
    // played, which leaves two.
    EXPECT_EQ(test::Calls(), (std::vector<std::string>(2, std::string(AnimationEventKeys::StaticCharacterReady))));

    animator->SetBool("IsFocused", false);
    Step(120);
    // Two more seconds without focus add no report, so the loop has been left.
    EXPECT_EQ(test::Calls().size(), 2u);
}

}  // namespace
}  // namespace game
