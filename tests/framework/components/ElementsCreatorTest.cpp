/*
 * Exercises an ElementsCreator whose copies are pooled. The fixture builds an icon template, a row
 * component and a separate root object, and each test then calls Refresh and reads the current
 * count, the created elements and the children of the root. Across these tests the pool keeps the
 * copies it has made: a smaller count switches the surplus off, and a larger one reuses them
 * before adding more.
 */
#include "framework/core/components/ElementsCreator.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/EngineTest.h"

namespace game {
namespace {

class CreatorTestIcon : public Behaviour {
    ENGINE_TYPE(CreatorTestIcon, Behaviour)
};

class CreatorTestRow : public ElementsCreator<CreatorTestIcon> {
    ENGINE_TYPE(CreatorTestRow, ElementsCreator<CreatorTestIcon>)
};

class ElementsCreatorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Ref<SceneObject> icon = SceneObject::CreateTemplate("Icon");
        icon->AddComponent<CreatorTestIcon>();
        root = SceneObject::Create("Row");
        row = SceneObject::Create("Creator")->AddComponent<CreatorTestRow>();
        row->_elementTemplate = icon->GetComponent<CreatorTestIcon>();
        row->_createRoot = &root->transform();
    }

    // Gives one flag per created element in pool order, so a single comparison checks both the
    // pool's length and which copies are on.
    std::vector<bool> Activity() const {
        std::vector<bool> active;
        for (const Ref<CreatorTestIcon>& element : row->CreatedElements())
            active.push_back(element->sceneObject().activeSelf());
        return active;
    }

    Ref<SceneObject> root;
    CreatorTestRow* row = nullptr;
};

TEST_F(ElementsCreatorTest, GrowsUnderTheRootAndOnlyDeactivatesWhenShrinking) {
    row->Refresh(5);
    EXPECT_EQ(row->CurrentCount(), 5);
    ASSERT_EQ(row->CreatedElements().size(), 5u);
    EXPECT_EQ(root->transform().childCount(), 5);
    EXPECT_EQ(row->CreatedElements()[0]->transform().parent(), &root->transform());
    EXPECT_EQ(Activity(), std::vector<bool>(5, true));

    row->Refresh(2);
    EXPECT_EQ(row->CurrentCount(), 2);
    EXPECT_EQ(Activity(), (std::vector<bool>{true, true, false, false, false}));

    const Ref<CreatorTestIcon> fourth = row->CreatedElements()[3];
    // Five copies exist already, so going from 2 to 4 only switches indices 2 and 3 back on.
    row->Refresh(4);
    ASSERT_EQ(row->CreatedElements().size(), 5u);
    EXPECT_EQ(row->CreatedElements()[3], fourth);  // the same copy, not a new one
    EXPECT_EQ(Activity(), (std::vector<bool>{true, true, true, true, false}));

    row->Refresh(7);
    EXPECT_EQ(row->CreatedElements().size(), 7u);
    EXPECT_EQ(root->transform().childCount(), 7);
}

TEST_F(ElementsCreatorTest, RefreshUsesTheBaseCountWhichCreatesNothingByDefault) {
    row->Refresh();
    EXPECT_EQ(row->CurrentCount(), -1);
    EXPECT_TRUE(row->CreatedElements().empty());

    row->Refresh(3);
    // The base count is still -1 here, so the three copies stay in the pool but all go inactive.
    row->Refresh();
    EXPECT_EQ(Activity(), std::vector<bool>(3, false));

    row->_baseCount = 2;
    row->Refresh();
    EXPECT_EQ(row->CurrentCount(), 2);
    EXPECT_EQ(Activity(), (std::vector<bool>{true, true, false}));
}

TEST_F(ElementsCreatorTest, WithoutATemplateNothingIsCreatedAndItSaysSo) {
    ExpectErrors();
    row->_elementTemplate = nullptr;
    row->Refresh(3);
    // The requested count is recorded even though no copy could be made for it.
    EXPECT_EQ(row->CurrentCount(), 3);
    EXPECT_TRUE(row->CreatedElements().empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "no element template"), 1u);
}

}  // namespace
}  // namespace game
