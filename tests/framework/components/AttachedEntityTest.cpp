/*
 * Checks that a follower takes over its target's world position and rotation when the engine
 * steps, that either part can be switched off, and what happens when the target is missing or
 * destroyed. SetUp leaves the target unset, so when a test sets it, before or after the first
 * Step, decides whether it is followed.
 */
#include "framework/core/components/AttachedEntity.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace game {
namespace {

class AttachedEntityTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        target = SceneObject::Create("Hand");
        target->transform().SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 90, 0));
        // A parent of its own, so world and local placements differ.
        Ref<SceneObject> holder = SceneObject::Create("Holder");
        // This puts the follower at world (10, 0, 0), the place where the test with a late target
        // expects to find it unchanged.
        holder->transform().SetPosition({10, 0, 0});
        follower = SceneObject::Create("Sword", &holder->transform());
        attached = follower->AddComponent<AttachedEntity>();
    }

    static void ExpectNear(const Vector3& a, const Vector3& b) {
        // The length of the difference is compared with a tolerance, as going through the parent's
        // space can round.
        EXPECT_NEAR((a - b).magnitude(), 0, 1e-4f) << a.x << " " << a.y << " " << a.z;
    }

    Ref<SceneObject> target;
    Ref<SceneObject> follower;
    AttachedEntity* attached = nullptr;
};

TEST_F(AttachedEntityTest, FollowsTheTargetsWorldPlacementEveryFrame) {
    attached->_target = &target->transform();
    Step();
    ExpectNear(follower->transform().position(), {1, 2, 3});
    EXPECT_NEAR(Quaternion::Angle(follower->transform().rotation(), Quaternion::Euler(0, 90, 0)), 0, 1e-2f);

    target->transform().SetPosition({-4, 0, 0});
    Step();
    ExpectNear(follower->transform().position(), {-4, 0, 0});
}

TEST_F(AttachedEntityTest, EachPartCanBeLeftAlone) {
    attached->_target = &target->transform();
    attached->_shouldAttachRotation = false;
    Step();
    ExpectNear(follower->transform().position(), {1, 2, 3});
    EXPECT_EQ(follower->transform().rotation(), Quaternion::identity());

    attached->_shouldAttachRotation = true;
    attached->_shouldAttachPosition = false;
    // Position is switched off by now, so this move must not show: the follower keeps (1, 2, 3)
    // from the first step.
    target->transform().SetPosition({0, 0, 0});
    Step();
    ExpectNear(follower->transform().position(), {1, 2, 3});
    EXPECT_NEAR(Quaternion::Angle(follower->transform().rotation(), Quaternion::Euler(0, 90, 0)), 0, 1e-2f);
}

TEST_F(AttachedEntityTest, ATargetMissingAtStartIsNeverFollowed) {
    // This step runs the component without a target, so the one set afterwards comes too late.
    Step();
    attached->_target = &target->transform();
    Step(3);
    ExpectNear(follower->transform().position(), {10, 0, 0});
}

TEST_F(AttachedEntityTest, ATargetDestroyedLaterStopsItWithAWarning) {
    attached->_target = &target->transform();
    Step();
    Destroy(target);
    Step(3);
    ExpectNear(follower->transform().position(), {1, 2, 3});
    // Three steps without the target give one warning, not one per frame.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "target is gone"), 1u);
}

}  // namespace
}  // namespace game
