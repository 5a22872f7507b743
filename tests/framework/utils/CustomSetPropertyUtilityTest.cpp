/*
 * Checks setters that store a new value through a reference and return whether it counted as a
 * change. What counts as equal depends on the setter: SetStruct uses the type's own equality and
 * SetClass asks whether both sides are the same object. A false result means the old value stands.
 */
#include "framework/core/utils/CustomSetPropertyUtility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;

TEST(CustomSetPropertyUtilityTest, SetColorIgnoresRoundingNoise) {
    Color current(0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_FALSE(CustomSetPropertyUtility::SetColor(current, Color(0.5f + 1e-8f, 0.5f, 0.5f, 1.0f)));
    // Only alpha differs, so alpha takes part in the comparison.
    EXPECT_TRUE(CustomSetPropertyUtility::SetColor(current, Color(0.5f, 0.5f, 0.5f, 0.9f)));
    EXPECT_EQ(current.a, 0.9f);
}

TEST(CustomSetPropertyUtilityTest, SetStructUsesTheTypesEquality) {
    int value = 3;
    EXPECT_FALSE(CustomSetPropertyUtility::SetStruct(value, 3));
    EXPECT_TRUE(CustomSetPropertyUtility::SetStruct(value, 4));
    EXPECT_EQ(value, 4);

    std::string text = "a";
    EXPECT_TRUE(CustomSetPropertyUtility::SetStruct(text, std::string("b")));
    EXPECT_EQ(text, "b");
}

TEST(CustomSetPropertyUtilityTest, SetClassComparesIdentity) {
    auto first = std::make_shared<std::string>("x");
    // Same text as first but a separate object, so replacing one with the other is a change.
    auto same = std::make_shared<std::string>("x");
    std::shared_ptr<std::string> current;
    // None replaced by none is no change.
    EXPECT_FALSE(CustomSetPropertyUtility::SetClass(current, std::shared_ptr<std::string>()));
    EXPECT_TRUE(CustomSetPropertyUtility::SetClass(current, first));
    EXPECT_FALSE(CustomSetPropertyUtility::SetClass(current, first));
    EXPECT_TRUE(CustomSetPropertyUtility::SetClass(current, same));
    EXPECT_EQ(current, same);
    // Clearing a held object is a change and must be reported.
    EXPECT_TRUE(CustomSetPropertyUtility::SetClass(current, std::shared_ptr<std::string>()));
    EXPECT_EQ(current, nullptr);
}

class CustomSetPropertyUtilitySceneTest : public test::EngineTest {};

TEST_F(CustomSetPropertyUtilitySceneTest, SetClassTreatsADestroyedObjectAsNone) {
    auto object = SceneObject::Create("gone");
    Ref<SceneObject> current = object;
    engine::Destroy(object);
    // The destruction takes effect during the step, while current still refers to the object.
    Step();
    // A reference to a destroyed object equals an empty one, so setting it to none reports
    // nothing.
    EXPECT_FALSE(CustomSetPropertyUtility::SetClass(current, Ref<SceneObject>()));

    auto other = SceneObject::Create("other");
    EXPECT_TRUE(CustomSetPropertyUtility::SetClass(current, other));
    EXPECT_EQ(current, other);
}

}  // namespace
}  // namespace game
