/*
 * Checks how layout groups, grids, size fitters and layout elements size and place rects. The
 * tests build a panel with Panel, fill it with Child, run a layout pass and compare the resulting
 * rects with sizes worked out by hand. A pass runs either inside Step or at once through
 * ForceRebuildLayoutImmediate; until then a changed setting leaves the rects as they were.
 * Positions are compared as distances from the parent's top and left edges, which keeps pivots out
 * of the expected numbers.
 */
#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/math/MathTestSupport.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/Text.h"

using engine::ContentSizeFitter;
using engine::DrivenTransformProperties;
using engine::GridLayoutGroup;
using engine::LayoutElement;
using engine::LayoutRebuilder;
using engine::RectTransform;
using engine::SceneObject;
using engine::Text;
using engine::Vector2;
using engine::VerticalLayoutGroup;

namespace {

// A game's layout controller that fails, as one touching a destroyed Ref does.
class FailingController final : public engine::Behaviour, public engine::ILayoutSelfController {
    ENGINE_TYPE(FailingController, engine::Behaviour)

public:
    void SetLayoutHorizontal() override { throw std::runtime_error("broken"); }
    void SetLayoutVertical() override {}
};

class LayoutTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }

    // The anchors keep their default, where they coincide, so the size delta is the panel's actual
    // size.
    RectTransform& Panel(float w, float h) {
        auto object = SceneObject::Create("Panel", &canvas->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(Vector2(w, h));
        return *rect;
    }

    // A negative flexible height gives the child no share of spare room. The preferred width of 50
    // is less than the panels used here, so a wider result shows that the group stretched the
    // child.
    RectTransform& Child(RectTransform& parent, const std::string& name, float preferredHeight, float flexible = -1) {
        auto object = SceneObject::Create(name, &parent.transform());
        auto* rect = object->AddComponent<RectTransform>();
        auto* element = object->AddComponent<LayoutElement>();
        element->SetPreferredHeight(preferredHeight);
        element->SetPreferredWidth(50);
        element->SetFlexibleHeight(flexible);
        return *rect;
    }

    // Top edge of a child below the parent's top edge, and its height.
    static Vector2 TopAndHeight(const RectTransform& child) {
        // Both edges are taken in the parent's local space: the child's local position is its
        // pivot, and yMax is the distance from there up to its top. In a 400 high parent with a
        // centred pivot the parent's top is 200, so a child whose top is at 75 gives 125. Scale is
        // not taken into account, and the child needs a parent with a rect.
        const float parentTop = child.parentRect()->rect().yMax();
        const float top = child.transform().localPosition().y + child.rect().yMax();
        return Vector2(parentTop - top, child.rect().height);
    }

    engine::Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksPreferredSizesAndSharesTheRestByFlexibility) {
    RectTransform& panel = Panel(200, 400);
    auto* group = panel.sceneObject().AddComponent<VerticalLayoutGroup>();
    // The first two insets narrow the children from 200 to 180, and the third pushes the first
    // child down by 20.
    group->SetPadding({10, 10, 20, 0});
    group->SetSpacing(5);
    // Off, so that A, which has no flexible height, stays at its preferred 100 and the spare room
    // goes to B and C.
    group->SetChildForceExpandHeight(false);
    RectTransform& a = Child(panel, "A", 100);
    RectTransform& b = Child(panel, "B", 50, 1);
    RectTransform& c = Child(panel, "C", 50, 3);
    // Nothing moves before the frame's layout pass.
    EXPECT_FLOAT_EQ(a.rect().height, 100);
    EXPECT_EQ(a.drivenProperties(), DrivenTransformProperties::None);
    Step();
    // 400 - 20 padding - 10 spacing - 200 preferred = 170 left: B gets a quarter, C three quarters.
    EXPECT_TRUE(mathtest::Near(TopAndHeight(a), Vector2(20, 100)));
    // B starts at 20 + 100 + 5 = 125 and is 92.5 high, so C starts at 125 + 92.5 + 5 = 222.5. With
    // its 177.5 C ends at 400, the panel's bottom edge.
    EXPECT_TRUE(mathtest::Near(TopAndHeight(b), Vector2(125, 50 + 42.5f)));
    EXPECT_TRUE(mathtest::Near(TopAndHeight(c), Vector2(222.5f, 50 + 127.5f)));
    EXPECT_FLOAT_EQ(a.rect().width, 180);
    // The flags are masked because the group may drive other properties as well; just the height
    // bit matters here.
    EXPECT_EQ(static_cast<int>(a.drivenProperties()) & static_cast<int>(DrivenTransformProperties::SizeDeltaY),
              static_cast<int>(DrivenTransformProperties::SizeDeltaY));
    // The preferred height is padding, children and the two gaps, 230 in all. The flexible growth
    // to 400 is not part of it.
    EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 200 + 10);
}

TEST_F(LayoutTest, ADisabledGroupLeavesItsChildrenAndAnInactiveChildTakesNoPlace) {
    RectTransform& panel = Panel(200, 400);
    auto* group = panel.sceneObject().AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    RectTransform& a = Child(panel, "A", 100);
    RectTransform& b = Child(panel, "B", 100);
    a.sceneObject().SetActive(false);
    Step();
    // B sits at the very top: the inactive A takes up neither its height of 100 nor a gap.
    EXPECT_TRUE(mathtest::Near(TopAndHeight(b), Vector2(0, 100)));
    group->SetEnabled(false);
    // A working group would now put A on top and push B down to 100. B staying at 0 shows that the
    // disabled group no longer places anything, and its hold on B's properties is gone too.
    a.sceneObject().SetActive(true);
    Step();
    EXPECT_TRUE(mathtest::Near(TopAndHeight(b), Vector2(0, 100)));
    EXPECT_EQ(b.drivenProperties(), DrivenTransformProperties::None);
}

TEST_F(LayoutTest, GridWithFixedColumnsFillsRowsFromTheTopLeft) {
    RectTransform& panel = Panel(1000, 1000);
    auto* grid = panel.sceneObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize(Vector2(100, 50));
    grid->SetSpacing(Vector2(10, 20));
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Child(panel, "Cell" + std::to_string(i), 10));
    // Rebuilds at once, so the rects can be read without a Step.
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // Columns are 100 + 10 = 110 apart and rows 50 + 20 = 70 apart. With two columns the fifth
    // cell starts the third row, at 140.
    const std::vector<Vector2> expectedTopLeft = {{0, 0}, {110, 0}, {0, 70}, {110, 70}, {0, 140}};
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // The same measure as TopAndHeight, for the left edge: pivot position plus xMin, less the
        // parent's xMin.
        const float left = cells[i]->transform().localPosition().x + cells[i]->rect().xMin() - panel.rect().xMin();
        EXPECT_NEAR(left, expectedTopLeft[i].x, 1e-3f);
        EXPECT_NEAR(TopAndHeight(*cells[i]).x, expectedTopLeft[i].y, 1e-3f);
        EXPECT_TRUE(mathtest::Near(cells[i]->rect().size(), Vector2(100, 50)));
    }
    // Two columns and one gap make 2 * 100 + 10 = 210; three rows and two gaps make 3 * 50 + 2 *
    // 20 = 190.
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 210);
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 190);
}

// Content cells so narrow that the count that fits is past an int: every cell fits in the one row.
TEST_F(LayoutTest, AFlexibleGridOfHairlineCellsPutsThemAllInOneRow) {
    RectTransform& panel = Panel(1000, 1000);
    auto* grid = panel.sceneObject().AddComponent<GridLayoutGroup>();
    // 1000 / 1e-9 is about 1e12 cells, while an int ends near 2.1e9. Converting a float that large
    // to int is undefined behaviour, so the count has to be bounded before it is converted.
    grid->SetCellSize(Vector2(1e-9f, 50));
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(&Child(panel, "Cell" + std::to_string(i), 10));
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // An equal top of 0 for each cell means a single row; a second row would start at 50 or lower.
    for (RectTransform* cell : cells) EXPECT_NEAR(TopAndHeight(*cell).x, 0, 1e-3f) << cell->sceneObject().name();
}

// A content row count as large as an int holds: every cell in the one column.
TEST_F(LayoutTest, AGridOfTheLargestRowCountPutsItsCellsInOneColumn) {
    RectTransform& panel = Panel(1000, 1000);
    auto* grid = panel.sceneObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize(Vector2(100, 50));
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(&Child(panel, "Cell" + std::to_string(i), 10));
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    // Rounding up with cells + rows - 1 would overflow here: 3 + 2147483647 - 1 no longer fits an
    // int.
    grid->SetConstraintCount(std::numeric_limits<int>::max());
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    for (RectTransform* cell : cells)
        EXPECT_NEAR(cell->transform().localPosition().x + cell->rect().xMin() - panel.rect().xMin(), 0, 1e-3f)
            << cell->sceneObject().name();
}

TEST_F(LayoutTest, ContentSizeFitterSizesEachAxisOnItsOwn) {
    struct Case {
        ContentSizeFitter::FitMode horizontal, vertical;
        Vector2 expected;
    };
    // At font size 20 a letter is 10 wide, so the longer line of six gives 60 and the two lines
    // give 40. An unconstrained axis keeps the panel's own 7, and the text's minimum width is 0.
    const Case cases[] = {
        {ContentSizeFitter::FitMode::PreferredSize, ContentSizeFitter::FitMode::PreferredSize, {60, 40}},
        {ContentSizeFitter::FitMode::PreferredSize, ContentSizeFitter::FitMode::Unconstrained, {60, 7}},
        {ContentSizeFitter::FitMode::MinSize, ContentSizeFitter::FitMode::PreferredSize, {0, 40}},
    };
    for (const Case& c : cases) {
        // Runs the fixture's setup again for each row, so every label is created under a new
        // canvas.
        SetUp();
        RectTransform& label = Panel(5, 7);
        auto* text = label.sceneObject().AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText("abcdef\nxy");
        auto* fitter = label.sceneObject().AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(c.horizontal);
        fitter->SetVerticalFit(c.vertical);
        Step();
        EXPECT_TRUE(mathtest::Near(label.rect().size(), c.expected));
    }
}

TEST_F(LayoutTest, AFittedTextFollowsItsStringAtTheNextPass) {
    RectTransform& label = Panel(5, 5);
    auto* text = label.sceneObject().AddComponent<Text>();
    text->SetFontSize(10);
    auto* fitter = label.sceneObject().AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    text->SetText("1234");
    Step();
    // Four letters at half the font size each: 4 * 5 = 20.
    EXPECT_FLOAT_EQ(label.rect().width, 20);
    EXPECT_EQ(label.drivenProperties(), DrivenTransformProperties::SizeDeltaX);
    // A new string leaves the rect alone until the next pass, hence the unchanged 20 before the
    // Step and 40 after it.
    text->SetText("12345678");
    EXPECT_FLOAT_EQ(label.rect().width, 20);
    Step();
    EXPECT_FLOAT_EQ(label.rect().width, 40);
    // The width is released as soon as the fitter is disabled, without waiting for a pass.
    fitter->SetEnabled(false);
    EXPECT_EQ(label.drivenProperties(), DrivenTransformProperties::None);
}

TEST_F(LayoutTest, LayoutElementOfHigherPriorityOverridesTheText) {
    RectTransform& label = Panel(5, 5);
    auto* text = label.sceneObject().AddComponent<Text>();
    text->SetText("abcd");
    // Four letters of 7 each, at the font size a new Text starts with.
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(label), 28);
    auto* element = label.sceneObject().AddComponent<LayoutElement>();
    element->SetPreferredWidth(10);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(label), 10);
    // The preferred width is raised to the minimum when it is smaller, so 10 becomes 15.
    element->SetMinWidth(15);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(label), 15);
    // A disabled element no longer counts, and the text's own 28 shows through again.
    element->SetEnabled(false);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(label), 28);
}

// A controller that throws is logged; the pass goes on, and so do later passes.
TEST_F(LayoutTest, AThrowingControllerEndsOnlyItsOwnCall) {
    ExpectErrors();
    RectTransform& broken = Panel(100, 100);
    broken.sceneObject().AddComponent<FailingController>();
    // The failing panel is marked before the good one, so the good one's layout has to survive an
    // exception from the same pass.
    LayoutRebuilder::MarkLayoutForRebuild(broken);
    RectTransform& panel = Panel(200, 400);
    panel.sceneObject().AddComponent<VerticalLayoutGroup>();
    RectTransform& a = Child(panel, "A", 100);
    LayoutRebuilder::MarkLayoutForRebuild(panel);
    EXPECT_NO_THROW(Step());
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1u);
    // The child fills the panel's width instead of its preferred 50, which shows that the group
    // really ran.
    EXPECT_FLOAT_EQ(a.rect().width, 200);

    // The second round checks that the exception left nothing stuck: both panels can be marked
    // again, the controller is called and fails once more, and the new child is laid out.
    LayoutRebuilder::MarkLayoutForRebuild(broken);
    RectTransform& b = Child(panel, "B", 50);
    LayoutRebuilder::MarkLayoutForRebuild(panel);
    Step();
    EXPECT_EQ(log.Count(engine::LogType::Exception), 2u);
    EXPECT_FLOAT_EQ(b.rect().width, 200);
}

}  // namespace
