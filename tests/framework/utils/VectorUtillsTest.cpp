/*
 * Tests the small helpers for vectors, quaternions, colours and transforms. Most are pure
 * functions checked on literal values: component copies, axis masks, comparison, reciprocals and
 * text hashes. The last test needs the engine, because it edits a child transform in place and
 * checks that the other local components stay as they were.
 */
#include "framework/core/utils/VectorUtills.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/utils/ColorUtils.h"
#include "framework/core/utils/QuaternionUtils.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

TEST(VectorUtillsTest, ComponentCopies) {
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(VectorUtills::SetX(v, 9), Vector3(9, 2, 3));
    EXPECT_EQ(VectorUtills::SetY(v, 9), Vector3(1, 9, 3));
    EXPECT_EQ(VectorUtills::SetZ(v, 9), Vector3(1, 2, 9));
    EXPECT_EQ(VectorUtills::SetX(Vector2(1, 2), 9), Vector2(9, 2));
    EXPECT_EQ(VectorUtills::SetY(Vector2(1, 2), 9), Vector2(1, 9));
    EXPECT_EQ(VectorUtills::ToVector3(Vector2(1, 2)), Vector3(1, 2, 0));
}

TEST(VectorUtillsTest, QuaternionComponentsAreReplacedWithoutNormalising) {
    const Quaternion q(0.1f, 0.2f, 0.3f, 0.4f);
    const Quaternion x = QuaternionUtils::SetX(q, 5);
    EXPECT_EQ(x.x, 5.0f);
    // A normalised result would have scaled w as well, so the untouched 0.4 shows that the other
    // components are copied as they are.
    EXPECT_EQ(x.w, 0.4f);
    EXPECT_EQ(QuaternionUtils::SetY(q, 5).y, 5.0f);
    EXPECT_EQ(QuaternionUtils::SetZ(q, 5).z, 5.0f);
    const Quaternion w = QuaternionUtils::SetW(q, 5);
    EXPECT_EQ(w.w, 5.0f);
    EXPECT_EQ(w.x, 0.1f);
}

TEST(VectorUtillsTest, CorrectAxisKeepsTheFlaggedComponents) {
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(VectorUtills::CorrectAxis(v, VectorAxis::X), Vector3(1, 0, 0));
    EXPECT_EQ(VectorUtills::CorrectAxis(v, VectorAxis::X | VectorAxis::Z), Vector3(1, 0, 3));
    EXPECT_EQ(VectorUtills::CorrectAxis(v, VectorAxis::All), v);
    // An empty mask keeps no component, which gives the zero vector.
    EXPECT_EQ(VectorUtills::CorrectAxis(v, static_cast<VectorAxis>(0)), Vector3::zero());
}

TEST(VectorUtillsTest, IsEqualsIsStrictlyBelowTheAccuracyOnFlaggedAxes) {
    const Vector3 a(0, 0, 0);
    // Y and Z differ by 9 but are not flagged, so the X difference of 0.5 decides.
    EXPECT_TRUE(VectorUtills::IsEquals(a, Vector3(0.5f, 9, 9), VectorAxis::X, 1.0f));
    EXPECT_FALSE(VectorUtills::IsEquals(a, Vector3(1.0f, 0, 0), VectorAxis::X, 1.0f));  // equal is not below
    EXPECT_FALSE(VectorUtills::IsEquals(a, Vector3(0, 0, 2), VectorAxis::X | VectorAxis::Z, 1.0f));
    // Without an axis argument all three components count, and the size of the difference matters,
    // not its sign.
    EXPECT_TRUE(VectorUtills::IsEquals(a, Vector3(0.5f, -0.5f, 0.9f), 1.0f));
    EXPECT_FALSE(VectorUtills::IsEquals(a, Vector3(0.5f, -1.5f, 0.9f), 1.0f));
    // Comparisons with NaN are false, so a NaN component has to come out as not equal.
    EXPECT_FALSE(VectorUtills::IsEquals(a, Vector3(std::nanf(""), 0, 0), 1.0f));
}

TEST(VectorUtillsTest, InvertAndCapacity) {
    EXPECT_EQ(VectorUtills::Invert(Vector3(2, 4, -0.5f)), Vector3(0.5f, 0.25f, -2));
    // A zero component gives infinity; nothing replaces or rejects it.
    EXPECT_EQ(VectorUtills::Invert(Vector3(0, 1, 1)).x, std::numeric_limits<float>::infinity());
    // The capacity is the product of the components: 2 * 3 * 4 = 24.
    EXPECT_FLOAT_EQ(VectorUtills::GetCapacity(Vector3(2, 3, 4)), 24.0f);
}

TEST(VectorUtillsTest, HashesAreTheCeilingsOfTheComponents) {
    EXPECT_EQ(VectorUtills::ToHashValue(1.2f), 2);
    // A ceiling moves towards positive infinity, so -1.2 becomes -1 and not -2.
    EXPECT_EQ(VectorUtills::ToHashValue(-1.2f), -1);
    EXPECT_EQ(VectorUtills::Hash(Vector2(1.2f, -1.5f)), "2_-1");
    // The ceiling of -0.5 is negative zero as a float; the hash must still show a plain 0.
    EXPECT_EQ(VectorUtills::Hash(Vector3(1, 2.01f, -0.5f)), "1_3_0");
    EXPECT_EQ(ColorUtils::ToHashValue(0.1f), 1);
    // Colour channels are scaled to 255 before the ceiling: 0.5 * 255 = 127.5 gives 128.
    EXPECT_EQ(ColorUtils::Hash(Color(1, 0, 0.5f, 1)), "255_0_128_255");
}

class VectorUtillsTransformTest : public test::EngineTest {};

TEST_F(VectorUtillsTransformTest, TransformEditsTouchOneLocalComponent) {
    auto parent = SceneObject::Create("parent");
    // The parent stands away from the origin, so an edit that used world positions would give
    // different numbers.
    parent->transform().SetPosition(Vector3(100, 100, 100));
    auto child = SceneObject::Create("child", &parent->transform());
    auto& t = child->transform();
    t.SetLocalPosition(Vector3(1, 2, 3));

    VectorUtills::SetXPosition(t, 7);
    VectorUtills::SetYPosition(t, 8);
    EXPECT_EQ(t.localPosition(), Vector3(7, 8, 3));
    VectorUtills::SetZPosition(t, 9);
    EXPECT_EQ(t.localPosition(), Vector3(7, 8, 9));

    // All three angles start non-zero and distinct, so losing or swapping one while setting
    // another would show.
    t.SetLocalEulerAngles(Vector3(10, 20, 30));
    VectorUtills::SetYRotation(t, 50);
    const Vector3 e = t.localEulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3f);
    EXPECT_NEAR(e.y, 50, 1e-3f);
    EXPECT_NEAR(e.z, 30, 1e-3f);
    VectorUtills::SetXRotation(t, 5);
    VectorUtills::SetZRotation(t, 15);
    EXPECT_NEAR(t.localEulerAngles().x, 5, 1e-3f);
    EXPECT_NEAR(t.localEulerAngles().y, 50, 1e-3f);
    EXPECT_NEAR(t.localEulerAngles().z, 15, 1e-3f);
}

}  // namespace
}  // namespace game
