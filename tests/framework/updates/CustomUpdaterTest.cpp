/*
 * Checks when CustomUpdater calls its registered objects and with what time step. It keeps two
 * lists, one fed with scaled game time and one with real time. Changes to either list wait until
 * the end of the frame, so the first Step() after a registration calls nothing, and the first one
 * after a removal still calls the object. The expected counts below all include that one-frame
 * delay.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "framework/core/updates/CustomUpdater.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Records the steps it is given and runs an optional action from inside the pass.
class RecordingUpdate : public ICustomUpdate {
public:
    void CustomUpdate(float deltaTime) override {
        // The step is stored before the action runs, so a call whose action throws is still
        // counted.
        steps.push_back(deltaTime);
        if (action) action();
    }
    std::vector<float> steps;
    std::function<void()> action;
};

// Kept outside the component so that the count can still be read after the component is destroyed.
int componentUpdates = 0;

// Unlike RecordingUpdate, this one is owned by a scene object and ends through the engine's
// Destroy().
class UpdatedComponent : public Behaviour, public ICustomUpdate {
    ENGINE_TYPE(UpdatedComponent, Behaviour)

public:
    void CustomUpdate(float) override { ++componentUpdates; }
};

class CustomUpdaterTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        componentUpdates = 0;
        // A quarter has an exact float value, so most steps can be compared with plain equality.
        clock().SetFrameDelta(0.25);
    }
    CustomUpdater& updater() { return *CustomUpdater::Instance(); }

    RecordingUpdate scaled;
    RecordingUpdate unscaled;
};

TEST_F(CustomUpdaterTest, RegistrationTakesEffectAtTheEndOfTheFrame) {
    updater().Register(&scaled);
    updater().RegisterUnscaled(&unscaled);
    Step();
    EXPECT_TRUE(scaled.steps.empty());
    EXPECT_TRUE(unscaled.steps.empty());
    Step();
    EXPECT_EQ(scaled.steps, (std::vector<float>{0.25f}));
    EXPECT_EQ(unscaled.steps, (std::vector<float>{0.25f}));

    updater().Unregister(&scaled);
    updater().UnregisterUnscaled(&unscaled);
    // The removal is still pending during this frame, so both objects get a second and last call.
    Step();
    EXPECT_EQ(scaled.steps.size(), 2u);
    EXPECT_EQ(unscaled.steps.size(), 2u);
    Step();
    EXPECT_EQ(scaled.steps.size(), 2u);
    EXPECT_EQ(unscaled.steps.size(), 2u);
}

TEST_F(CustomUpdaterTest, AnObjectAddedDuringAPassIsFirstCalledNextFrame) {
    RecordingUpdate late;
    updater().Register(&scaled);
    Step();
    scaled.action = [&] {
        updater().Register(&late);
        scaled.action = nullptr;
    };
    // Here scaled registers late from inside the pass; late must wait for the next frame although
    // the pass is still running.
    Step();
    EXPECT_TRUE(late.steps.empty());
    Step();
    EXPECT_EQ(late.steps.size(), 1u);
}

TEST_F(CustomUpdaterTest, RegisterThenUnregisterInOneFrameLeavesTheListUnchanged) {
    updater().Register(&scaled);
    updater().Unregister(&scaled);
    updater().RegisterUnscaled(&unscaled);
    Step();
    // Already listed: the pair in one frame leaves it listed once.
    updater().UnregisterUnscaled(&unscaled);
    updater().RegisterUnscaled(&unscaled);
    // Three calls mean one listing throughout. A lost listing would give 1 call, and a double one
    // 1 + 2 + 2 = 5.
    Step(3);
    EXPECT_TRUE(scaled.steps.empty());
    EXPECT_EQ(unscaled.steps.size(), 3u);
}

TEST_F(CustomUpdaterTest, AnObjectListedTwiceIsCalledTwiceAndARemoveTakesOneListing) {
    updater().Register(&scaled);
    updater().Register(&scaled);
    // The first frame only takes in the registrations; the second calls the object once for each
    // of its two listings.
    Step(2);
    EXPECT_EQ(scaled.steps.size(), 2u);
    updater().Unregister(&scaled);
    // Both listings are still called in this frame (2 + 2 = 4), and the next frame calls the one
    // that is left, which makes 5.
    Step();
    EXPECT_EQ(scaled.steps.size(), 4u);
    Step();
    EXPECT_EQ(scaled.steps.size(), 5u);
}

TEST_F(CustomUpdaterTest, ScaledListGetsGameTimeAndRealTimeListGoesOnAtScaleZero) {
    updater().Register(&scaled);
    updater().RegisterUnscaled(&unscaled);
    Step();
    Time::SetTimeScale(0.5f);
    Step();
    // At scale 0 the scaled list is still called, with a step of 0, while the real-time list keeps
    // getting the full frame.
    Time::SetTimeScale(0);
    Step();
    clock().QueueDeltas({0.1});
    Step();
    EXPECT_EQ(scaled.steps, (std::vector<float>{0.125f, 0, 0}));
    ASSERT_EQ(unscaled.steps.size(), 3u);
    EXPECT_FLOAT_EQ(unscaled.steps[0], 0.25f);
    EXPECT_FLOAT_EQ(unscaled.steps[1], 0.25f);
    EXPECT_FLOAT_EQ(unscaled.steps[2], 0.1f);
}

TEST_F(CustomUpdaterTest, RealTimeStepCountsTheBackgroundTime) {
    updater().RegisterUnscaled(&unscaled);
    Step(2);
    Engine().PassBackgroundTime(3);
    // The 3 s in the background are added to the normal frame: 3 + 0.25 = 3.25.
    Step();
    ASSERT_EQ(unscaled.steps.size(), 2u);
    EXPECT_FLOAT_EQ(unscaled.steps[1], 3.25f);
}

TEST_F(CustomUpdaterTest, ADestroyedObjectIsNeverCalled) {
    auto doomed = std::make_unique<RecordingUpdate>();
    auto pending = std::make_unique<RecordingUpdate>();
    updater().Register(&scaled);
    updater().Register(doomed.get());
    // Listed in both passes, so its deletion has to clear it from both.
    updater().RegisterUnscaled(doomed.get());
    Step();
    // Deleted by an object called before it in the same pass.
    scaled.action = [&] { doomed.reset(); };
    Step();
    scaled.action = nullptr;
    // Deleted while its registration is still pending.
    updater().Register(pending.get());
    pending.reset();
    // One call came with the deletion and two come here, so scaled reaches 3: losing its
    // neighbours costs it no call.
    Step(2);
    EXPECT_EQ(scaled.steps.size(), 3u);

    Ref<SceneObject> holder = SceneObject::Create("Updated");
    Ref<UpdatedComponent> component = holder->AddComponent<UpdatedComponent>();
    updater().RegisterUnscaled(component.Get());
    Step(2);
    EXPECT_EQ(componentUpdates, 1);
    Destroy(holder.Get());
    // Destroy() takes effect at the end of the frame, so the first of these frames still calls the
    // component and the second does not.
    Step(2);
    EXPECT_EQ(componentUpdates, 2);
}

TEST_F(CustomUpdaterTest, AFaultInARealTimeObjectEndsOnlyItsCall) {
    ExpectErrors();
    RecordingUpdate faulty;
    faulty.action = [] { throw std::runtime_error("broken"); };
    // The faulty object is registered first, so the other one is reached only if the pass goes on
    // after the throw.
    updater().RegisterUnscaled(&faulty);
    updater().RegisterUnscaled(&unscaled);
    // One frame for the registration and two with calls. The object stays listed after its fault,
    // so the exception is logged twice.
    Step(3);
    EXPECT_EQ(faulty.steps.size(), 2u);
    EXPECT_EQ(unscaled.steps.size(), 2u);
    EXPECT_EQ(log.Count(engine::LogType::Exception, "broken"), 2u);
}

TEST_F(CustomUpdaterTest, NullObjectIsRefusedWithAWarning) {
    updater().Register(nullptr);
    updater().RegisterUnscaled(nullptr);
    updater().Unregister(nullptr);
    Step(2);
    // Three null calls but two warnings: the two registrations warn, and the removal passes
    // silently.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "null update object"), 2u);
}

TEST_F(CustomUpdaterTest, DestroyingTheUpdaterStopsBothLists) {
    updater().Register(&scaled);
    updater().RegisterUnscaled(&unscaled);
    Step(2);
    Destroy(CustomUpdater::Instance().Get());
    // Destroying waits for the end of the frame, so this frame's passes still run.
    Step(3);
    EXPECT_EQ(scaled.steps.size(), 2u);
    EXPECT_EQ(unscaled.steps.size(), 2u);
}

}  // namespace
}  // namespace game
