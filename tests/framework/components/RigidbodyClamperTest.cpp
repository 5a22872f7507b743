/*
 * Checks that a clamper holds a body's linear and angular speed within a list of limits.
 * MakeClamper builds an inactive object, fills in the limits and the body, and wakes it; the tests
 * then set a velocity, step once and read what is left of it. The fixture keeps the body in a
 * field, so one test works with one clamped body.
 */
#include "framework/core/components/RigidbodyClamper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Rigidbody;

class RigidbodyClamperTest : public test::EngineTest {
protected:
    // One physics step per frame.
    void SetUp() override {
        EngineTest::SetUp();
        clock().SetFrameDelta(Time::fixedDeltaTime());
    }

    // The clamper reads its limits at creation, so the object wakes only once they are set.
    RigidbodyClamper& MakeClamper(std::vector<ClampInfo> infos, bool withBody = true) {
        Ref<SceneObject> object = SceneObject::Create("Crate");
        object->SetActive(false);
        object->AddComponent<engine::SphereCollider>();
        if (withBody) {
            body = object->AddComponent<Rigidbody>();
            // Gravity would add speed during the step and blur the expected values.
            body->SetUseGravity(false);
        }
        auto* clamper = object->AddComponent<RigidbodyClamper>();
        clamper->_clampInfos = std::move(infos);
        // Without a body the field is still null at this point, which is how the bodiless case is
        // set up.
        clamper->_rigidbody = body;
        object->SetActive(true);
        return *clamper;
    }

    Rigidbody* body = nullptr;
};

TEST_F(RigidbodyClamperTest, EveryPhysicsStepEndsWithinTheStrictestLimit) {
    // The limits 5 and 3 both apply, so a speed of 10 ends at 3. The None entry has the value 0
    // and must be ignored, or the body would stop.
    MakeClamper({{ClampType::Velocity, 5}, {ClampType::None, 0}, {ClampType::Velocity, 3}});
    body->SetVelocity({10, 0, 0});
    Step();
    EXPECT_NEAR(body->velocity().magnitude(), 3, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 3, 1e-4f);  // the direction stays

    body->SetVelocity({0, 1, 0});
    Step();
    EXPECT_NEAR(body->velocity().y, 1, 1e-5f);  // below the limit: untouched
}

TEST_F(RigidbodyClamperTest, AngularLimitsClampSpinAndTheFirstOneCapsTheBody) {
    MakeClamper({{ClampType::Velocity, 5}, {ClampType::AngularVelocity, 2}, {ClampType::AngularVelocity, 1}});
    // The body's own cap comes from the first angular entry, 2, although the step below holds the
    // spin to the lower 1.
    EXPECT_FLOAT_EQ(body->maxAngularVelocity(), 2);
    body->SetAngularVelocity({0, 5, 0});
    Step();
    EXPECT_LE(body->angularVelocity().magnitude(), 1 + 1e-4f);
}

TEST_F(RigidbodyClamperTest, SettersChangeEveryLimitOfTheirTypeButNotTheBodysCap) {
    RigidbodyClamper& clamper =
        MakeClamper({{ClampType::Velocity, 5}, {ClampType::AngularVelocity, 2}, {ClampType::Velocity, 3}});
    clamper.SetClampVelocity(1);
    clamper.SetClampAngularVelocity(4);
    EXPECT_FLOAT_EQ(clamper._clampInfos[0].MaxValue, 1);
    EXPECT_FLOAT_EQ(clamper._clampInfos[1].MaxValue, 4);
    EXPECT_FLOAT_EQ(clamper._clampInfos[2].MaxValue, 1);
    // The cap was taken when the clamper woke, so raising the entry to 4 leaves it at 2.
    EXPECT_FLOAT_EQ(body->maxAngularVelocity(), 2);

    body->SetVelocity({0, 0, 9});
    Step();
    EXPECT_NEAR(body->velocity().magnitude(), 1, 1e-4f);
}

TEST_F(RigidbodyClamperTest, WithoutABodyItSwitchesItselfOff) {
    RigidbodyClamper& clamper = MakeClamper({{ClampType::Velocity, 1}}, false);
    // Waking does not reveal the missing body; the component is still on until the first step.
    EXPECT_TRUE(clamper.enabled());
    Step();
    EXPECT_FALSE(clamper.enabled());
}

TEST_F(RigidbodyClamperTest, ANaNLimitLimitsNothing) {
    MakeClamper({{ClampType::Velocity, std::nanf("")}});
    body->SetVelocity({10, 0, 0});
    Step();
    EXPECT_NEAR(body->velocity().x, 10, 1e-4f);
}

}  // namespace
}  // namespace game
