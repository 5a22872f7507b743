/*
 * Checks the name clean-up for cloned objects and two searches through a tree of objects. SetUp
 * builds the tree so that breadth-first and depth-first order reach different objects called
 * target. FindDeepChild wants the whole name and looks at inactive objects, while
 * FindChildRecursively accepts part of a name and passes inactive objects by.
 */
#include "framework/core/utils/ComponentUtils.h"

#include <gtest/gtest.h>

#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Transform;

TEST(ComponentUtilsTest, OriginalNameDropsEveryCloneMarkAndTrims) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // The mark is removed wherever it stands and its case must match. Blanks are trimmed at the
    // ends only, so "Enemy(Clone) Boss" keeps its inner one.
    const Case cases[] = {
        {"Enemy", "Enemy"},
        {"Enemy(Clone)", "Enemy"},
        {"Enemy(Clone)(Clone)", "Enemy"},
        {"Enemy (Clone) (Clone)", "Enemy"},
        {"  Big Enemy(Clone)  ", "Big Enemy"},
        {"Enemy(Clone) Boss", "Enemy Boss"},
        {"(Clone)", ""},
        {"Enemy (clone)", "Enemy (clone)"},
        {"", ""},
    };
    // The quotes make blanks at either end of a name visible in a failure message.
    for (const Case& c : cases) EXPECT_EQ(ComponentUtils::OriginalName(c.name), c.expected) << '"' << c.name << '"';
}

class ComponentUtilsSceneTest : public test::EngineTest {
protected:
    // root
    //   a
    //     target (deep, depth first comes first)
    //   b
    //     inactive
    //       target-hidden
    //   target (shallow, breadth first comes first)
    void SetUp() override {
        EngineTest::SetUp();
        root = SceneObject::Create("root");
        a = SceneObject::Create("a", &root->transform());
        deepTarget = SceneObject::Create("target", &a->transform());
        b = SceneObject::Create("b", &root->transform());
        inactive = SceneObject::Create("inactive", &b->transform());
        hiddenTarget = SceneObject::Create("target-hidden", &inactive->transform());
        shallowTarget = SceneObject::Create("target", &root->transform());
        // Only the parent is switched off; target-hidden drops out of the active search because of
        // what is above it.
        inactive->SetActive(false);
    }

    engine::Ref<SceneObject> root, a, deepTarget, b, inactive, hiddenTarget, shallowTarget;
};

TEST_F(ComponentUtilsSceneTest, FindDeepChildIsBreadthFirst) {
    EXPECT_EQ(ComponentUtils::FindDeepChild(root->transform(), "target"), &shallowTarget->transform());
    // The search includes the object it starts from.
    EXPECT_EQ(ComponentUtils::FindDeepChild(root->transform(), "root"), &root->transform());
    // Inactive objects are searched too.
    EXPECT_EQ(ComponentUtils::FindDeepChild(root->transform(), "target-hidden"), &hiddenTarget->transform());
    EXPECT_EQ(ComponentUtils::FindDeepChild(root->transform(), "targ"), nullptr);  // names match exactly
}

TEST_F(ComponentUtilsSceneTest, FindChildRecursivelyIsDepthFirstOverActiveObjects) {
    // The branch under a is searched to its end before root's own child target is reached.
    EXPECT_EQ(ComponentUtils::FindChildRecursively(root->transform(), "targ"), &deepTarget->transform());
    EXPECT_EQ(ComponentUtils::FindChildRecursively(root->transform(), "oo"), &root->transform());
    EXPECT_EQ(ComponentUtils::FindChildRecursively(root->transform(), "hidden"), nullptr);
    // The name matches, but an inactive starting object ends the search at once.
    EXPECT_EQ(ComponentUtils::FindChildRecursively(inactive->transform(), "inactive"), nullptr);
    EXPECT_EQ(ComponentUtils::FindChildRecursively(root->transform(), "nothing"), nullptr);
}

TEST_F(ComponentUtilsSceneTest, OriginalNameOfAnInstantiatedCopy) {
    auto copy = engine::Instantiate(*a);
    auto copyOfCopy = engine::Instantiate(*copy);
    // A copy of a copy carries the clone mark twice, and both go. The Transform overload uses the
    // name of its object.
    EXPECT_EQ(ComponentUtils::OriginalName(*copyOfCopy), "a");
    EXPECT_EQ(ComponentUtils::OriginalName(copyOfCopy->transform()), "a");
}

}  // namespace
}  // namespace game
