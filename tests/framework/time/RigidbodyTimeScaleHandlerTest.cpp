/*
 * Checks that a physics body turns kinematic when the scale is set to zero and gets its earlier
 * state back at the default. The tests drive this through the time manager's immediate changes, to
 * which the handler reacts by itself.
 */
#include "framework/core/time/RigidbodyTimeScaleHandler.h"

#include <gtest/gtest.h>

#include "framework/core/time/TimeManager.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Rigidbody;

class RigidbodyTimeScaleHandlerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Ref<SceneObject> crate = SceneObject::Create("Crate");
        crate->AddComponent<engine::SphereCollider>();
        body = crate->AddComponent<Rigidbody>();
        handler = crate->AddComponent<RigidbodyTimeScaleHandler>();
        handler->_rigidbody = body;
    }

    TimeManager& manager() { return TimeManager::Instance(); }

    Rigidbody* body = nullptr;
    RigidbodyTimeScaleHandler* handler = nullptr;
};

TEST_F(RigidbodyTimeScaleHandlerTest, FreezesAtZeroAndThawsAtTheDefault) {
    manager().SetZeroImmediate();
    EXPECT_TRUE(body->isKinematic());
    manager().SetDefaultImmediate();
    EXPECT_FALSE(body->isKinematic());

    // A body that falls again after the thaw.
    clock().SetFrameDelta(Time::fixedDeltaTime());
    // The frame is as long as one physics step, so gravity has a step in which to act; a shorter
    // frame could pass without one.
    Step();
    EXPECT_LT(body->velocity().y, 0);
}

TEST_F(RigidbodyTimeScaleHandlerTest, AKinematicBodyStaysKinematicAfterThePause) {
    // Set before the pause, so the handler has to remember it. Simply clearing the flag at the
    // thaw would let this body fall.
    body->SetIsKinematic(true);
    manager().SetZeroImmediate();
    EXPECT_TRUE(body->isKinematic());
    manager().SetDefaultImmediate();
    EXPECT_TRUE(body->isKinematic());
}

TEST_F(RigidbodyTimeScaleHandlerTest, TheDefaultWithoutAPauseChangesNothing) {
    // No freeze came first, so there is no remembered state to put back.
    body->SetIsKinematic(true);
    manager().SetDefaultImmediate();
    EXPECT_TRUE(body->isKinematic());
}

TEST_F(RigidbodyTimeScaleHandlerTest, ADisabledHandlerOrOneWithoutABodyLeavesThingsAlone) {
    handler->SetEnabled(false);
    manager().SetZeroImmediate();
    EXPECT_FALSE(body->isKinematic());
    manager().SetDefaultImmediate();

    handler->SetEnabled(true);
    handler->_rigidbody = nullptr;
    manager().SetZeroImmediate();
    manager().SetDefaultImmediate();
    EXPECT_FALSE(body->isKinematic());
}

}  // namespace
}  // namespace game
