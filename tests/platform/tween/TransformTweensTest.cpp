/*
 * Checks the tween shortcuts that move, turn and scale a Transform in world or local space. The
 * tweens go into the engine's shared Tweens() manager, Advance steps it by a chosen delta, and the
 * result is read back from the box's transform. Where a value is checked on the way, the ease is
 * linear, so the share of time passed is also the share of the distance covered. The last tests
 * cover what ties a tween to its object: killing by target, destruction, the name in the log and
 * the engine's reset.
 */
#include "platform/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenManager.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class TransformTweensTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // The name is used later: the fault test expects it as the context of the log entry.
        box = SceneObject::Create("Box");
    }

    // The engine's manager, stepped by hand so the test picks the deltas.
    void Advance(float delta) { Tweens().Update(UpdateType::Normal, delta, delta); }

    Transform& transform() { return box->transform(); }

    Ref<SceneObject> box;
};

TEST_F(TransformTweensTest, MoveAndLocalMoveWorkInTheirSpaces) {
    Ref<SceneObject> parent = SceneObject::Create("Parent");
    parent->transform().SetPosition(Vector3(100.0f, 0.0f, 0.0f));
    // Passing false keeps the local position at 0, which puts the box at 100 in the world. Keeping
    // the world position instead would start the local move at -100.
    transform().SetParent(&parent->transform(), false);

    TransformTweens::LocalMove(transform(), Vector3(10.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_TRUE(transform().localPosition() == Vector3(5.0f, 0.0f, 0.0f));
    Advance(0.5f);
    EXPECT_TRUE(transform().position() == Vector3(110.0f, 0.0f, 0.0f));

    // The world move starts at 110, so halfway is 55, and the parent's 100 makes that -45 locally.
    TransformTweens::Move(transform(), Vector3(0.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_TRUE(transform().position() == Vector3(55.0f, 0.0f, 0.0f));
    EXPECT_TRUE(transform().localPosition() == Vector3(-45.0f, 0.0f, 0.0f));
}

TEST_F(TransformTweensTest, SingleAxisMovesLeaveTheOtherAxesToOthers) {
    transform().SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    TransformTweens::MoveY(transform(), 10.0f, 1.0f).SetEase(Ease::Linear);
    TransformTweens::LocalMoveZ(transform(), -3.0f, 1.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    // Halfway, y has gone from 2 to 6 and z from 3 to 0, while x was not touched.
    EXPECT_TRUE(transform().position() == Vector3(1.0f, 6.0f, 0.0f));
    // Something else moves x in the middle of both tweens. A tween that wrote the whole vector
    // would put it back to 1.
    transform().SetPosition(Vector3(7.0f, transform().position().y, transform().position().z));
    Advance(0.5f);
    EXPECT_TRUE(transform().position() == Vector3(7.0f, 10.0f, -3.0f));
}

TEST_F(TransformTweensTest, RotateTurnsTheShortWay) {
    transform().SetEulerAngles(Vector3(0.0f, 350.0f, 0.0f));
    TransformTweens::Rotate(transform(), Vector3(0.0f, 30.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    // The short way from 350 to 30 is 40 degrees through 0, so a quarter of it ends at 360, the
    // same as 0. The long way would be at 270 here.
    Advance(0.25f);
    EXPECT_TRUE(transform().rotation() == Quaternion::Euler(0.0f, 0.0f, 0.0f));
    Advance(0.75f);
    EXPECT_TRUE(transform().rotation() == Quaternion::Euler(0.0f, 30.0f, 0.0f));
}

TEST_F(TransformTweensTest, RelativeLocalRotateMakesWholeTurns) {
    int quarterTurns = 0;
    // A full turn ends in the orientation it began with, so it only moves if the angles are added
    // as an amount and not taken as a target orientation.
    TransformTweens::LocalRotate(transform(), Vector3(0.0f, 360.0f, 0.0f), 1.0f)
        .SetRelative()
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            // The count grows only when the quarter turns are seen in order, 90, 180, 270 and 360,
            // so one missed quarter keeps it below 4.
            if (transform().localRotation() == Quaternion::Euler(0.0f, 90.0f * (quarterTurns + 1), 0.0f))
                ++quarterTurns;
        });
    for (int i = 0; i < 4; ++i) Advance(0.25f);
    EXPECT_EQ(quarterTurns, 4);
}

TEST_F(TransformTweensTest, RotateQuaternionSlerpsToTheEnd) {
    const Quaternion end = Quaternion::Euler(10.0f, 120.0f, -30.0f);
    TransformTweens::RotateQuaternion(transform(), end, 0.5f);
    // Both tweens write the same rotation. They agree because the box has no parent, which makes
    // its world and local rotation equal.
    TransformTweens::LocalRotateQuaternion(transform(), end, 0.5f);
    // The step is twice the duration, so the slerp has to stop at its end and not run past it.
    Advance(1.0f);
    EXPECT_TRUE(transform().rotation() == end);
}

TEST_F(TransformTweensTest, ScaleUniformlyOrPerAxis) {
    TransformTweens::Scale(transform(), 3.0f, 1.0f).SetEase(Ease::Linear);
    // The box starts at scale 1, so halfway to 3 is 2 on each axis.
    Advance(0.5f);
    EXPECT_TRUE(transform().localScale() == Vector3(2.0f, 2.0f, 2.0f));
    Advance(0.5f);
    TransformTweens::Scale(transform(), Vector3(1.0f, 2.0f, 3.0f), 1.0f);
    Advance(1.0f);
    EXPECT_TRUE(transform().localScale() == Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(TransformTweensTest, PunchScaleSwingsBothWaysAndEndsOnTheStart) {
    transform().SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    // Both begin at the resting scale, so only a swing of the punch can change them.
    float highest = 2.0f, lowest = 2.0f;
    TransformTweens::PunchScale(transform(), Vector3(1.0f, 1.0f, 1.0f), 1.0f, 4).OnUpdate([&] {
        highest = std::max(highest, transform().localScale().x);
        lowest = std::min(lowest, transform().localScale().x);
    });
    // 0.01f is slightly less than 0.01, so the hundred steps only come close to one second; the
    // tween must end all the same.
    for (int i = 0; i < 100; ++i) Advance(0.01f);
    EXPECT_NEAR(highest, 3.0f, 0.01f);
    EXPECT_LT(lowest, 1.5f);
    // Compared without tolerance: the scale has to return to exactly the start, with nothing left
    // over from the last swing.
    EXPECT_EQ(transform().localScale().x, 2.0f);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TransformTweensTest, TheTransformIsTheTarget) {
    int calls = 0;
    TransformTweens::Move(transform(), Vector3(1.0f, 0.0f, 0.0f), 1.0f).OnComplete([&] { ++calls; });
    TransformTweens::Scale(transform(), 2.0f, 1.0f).OnKill([&] { ++calls; });
    // Both tweens are found by their target without SetTarget having been called. They are killed
    // without completing, so only OnKill adds to calls.
    EXPECT_EQ(Tweens().KillTweensOf(Ref<Object>(&transform())), 2);
    EXPECT_EQ(calls, 1);

    TransformTweens::Move(transform(), Vector3(1.0f, 0.0f, 0.0f), 1.0f).OnKill([&] { ++calls; });
    Destroy(box);
    Step();  // the object is freed at the end of the frame
    Advance(0.1f);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
    // Still 1: a tween whose target is gone ends without running its OnKill.
    EXPECT_EQ(calls, 1);
}

TEST_F(TransformTweensTest, FaultsAreLoggedWithTheObjectsName) {
    ExpectErrors();
    TransformTweens::MoveX(transform(), 1.0f, 1.0f).OnUpdate([] { throw std::logic_error("bad step"); });
    Advance(0.1f);
    ASSERT_EQ(log.Count(LogType::Exception), 1u);
    EXPECT_EQ(log.entries().back().context, "Box");
}

TEST_F(TransformTweensTest, EngineResetDropsTheEnginesTweens) {
    TransformTweens::Move(transform(), Vector3(1.0f, 0.0f, 0.0f), 1.0f);
    // A delayed call counts as an active tween as well, and has to go in the reset although it has
    // no transform.
    Tweens().Delay(1.0f, [] {});
    EXPECT_EQ(Tweens().ActiveCount(), 2u);
    Reset();
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
