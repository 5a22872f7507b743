/*
 * Checks the blending of a hierarchy from its last shown pose towards the animated one. Refresh
 * collects the transforms to blend, Interpolate records their pose and switches the component on
 * for a time, and each frame then moves the shown pose closer to what the animation wrote. The
 * test pose writes in Update and the blend follows in the late pass, so after a Step the bone
 * holds the blended result.
 */
#include "framework/core/components/TransformInterpolator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/EngineTest.h"

namespace game {
namespace {

// Stands in for the animation: writes its pose every frame before the late pass.
class InterpolatorTestPose : public Behaviour {
    ENGINE_TYPE(InterpolatorTestPose, Behaviour)

public:
    Vector3 position;
    Quaternion rotation;

protected:
    void Update() override { transform().SetLocalPositionAndRotation(position, rotation); }
};

class TransformInterpolatorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        body = SceneObject::Create("Body");
        bone = SceneObject::Create("Bone", &body->transform());
        interpolator = body->AddComponent<TransformInterpolator>();
        pose = bone->AddComponent<InterpolatorTestPose>();
        // Runs after the bone exists, so that the collected targets include it.
        interpolator->Refresh();
    }

    Ref<SceneObject> body;
    Ref<SceneObject> bone;
    TransformInterpolator* interpolator = nullptr;
    InterpolatorTestPose* pose = nullptr;
};

TEST_F(TransformInterpolatorTest, IsOffUntilAskedAndRefreshTakesItselfAndActiveChildren) {
    EXPECT_FALSE(interpolator->enabled());
    Ref<SceneObject> hidden = SceneObject::Create("Hidden", &body->transform());
    // This object is active itself but sits under an inactive parent, so it must be left out along
    // with that parent.
    SceneObject::Create("UnderHidden", &hidden->transform());
    hidden->SetActive(false);
    Ref<SceneObject> tip = SceneObject::Create("Tip", &bone->transform());

    interpolator->Refresh();
    ASSERT_EQ(interpolator->_targetTransforms.size(), 3u);
    EXPECT_EQ(interpolator->_targetTransforms[0], &body->transform());
    EXPECT_EQ(interpolator->_targetTransforms[1], &bone->transform());
    EXPECT_EQ(interpolator->_targetTransforms[2], &tip->transform());

    interpolator->_shouldInterpolateChildTransforms = false;
    interpolator->Refresh();
    ASSERT_EQ(interpolator->_targetTransforms.size(), 1u);
}

TEST_F(TransformInterpolatorTest, FactorsOfOneShowTheAnimatedPoseAndStopAfterTheTime) {
    pose->position = {3, 0, 0};
    // At 1/60 s a frame, five frames make 0.083 s and leave some time, while the sixth reaches 0.1
    // s and passes the 0.09 s limit.
    interpolator->Interpolate(0.09f);
    EXPECT_TRUE(interpolator->enabled());
    Step();
    EXPECT_EQ(bone->transform().localPosition(), Vector3(3, 0, 0));
    Step(4);  // 5/60 s: still some time left
    EXPECT_TRUE(interpolator->enabled());
    Step();
    EXPECT_FALSE(interpolator->enabled());
    EXPECT_EQ(bone->transform().localPosition(), Vector3(3, 0, 0));
}

TEST_F(TransformInterpolatorTest, AFactorCoversThatShareOfTheGapEachFrame) {
    interpolator->_interpolatePositionFactor = 0.5f;
    interpolator->_interpolateRotationFactor = 0.5f;
    // Has to come before the new pose is set, since the blend starts from the pose recorded here.
    interpolator->Interpolate();  // recorded: the lying pose at the origin
    pose->position = {8, 0, 0};
    pose->rotation = Quaternion::Euler(0, 90, 0);
    Step();
    EXPECT_NEAR(bone->transform().localPosition().x, 4, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(bone->transform().localRotation(), Quaternion::identity()), 45, 1e-2f);
    Step();
    // Half of the remaining gap is covered again: 4 plus half of 4 gives 6. The rotation goes the
    // same way, from 45 to 67.5 degrees.
    EXPECT_NEAR(bone->transform().localPosition().x, 6, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(bone->transform().localRotation(), Quaternion::identity()), 67.5f, 1e-2f);
}

TEST_F(TransformInterpolatorTest, DisableStopsAtOnceAndANaNTimeEndsAfterOneFrame) {
    interpolator->_interpolatePositionFactor = 0.5f;
    interpolator->Interpolate();
    interpolator->Disable();
    pose->position = {8, 0, 0};
    Step();
    // A blend still running with factor 0.5 would show 4 here; the full 8 proves that it stopped.
    EXPECT_EQ(bone->transform().localPosition(), Vector3(8, 0, 0));

    interpolator->Interpolate(std::nanf(""));
    Step();
    EXPECT_FALSE(interpolator->enabled());
}

}  // namespace
}  // namespace game
