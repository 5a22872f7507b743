/*
 * Checks the index clamps, averaging, slicing, joining and random picks of ListUtills. The clamps
 * run from one table through Apply, which picks the function by name. The random tests repeat
 * their draws often enough that a wrong range or a missed exclusion would show, and the shuffle
 * test counts how often each order comes up. Empty lists are tried nearly throughout, since each
 * function has its own answer for them.
 */
#include "framework/core/utils/ListUtills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace game {
namespace {

struct IndexCase {
    const char* operation;
    int count;
    int index;
    int expected;
};

int Apply(const IndexCase& c) {
    // Only the size matters to the clamps, so the items are all 0. The count must not be negative,
    // as the cast would make it huge.
    const std::vector<int> collection(static_cast<size_t>(c.count), 0);
    const std::string op = c.operation;
    if (op == "ClampIndex") return ListUtills::ClampIndex(collection, c.index);
    if (op == "ClampIndexCircle") return ListUtills::ClampIndexCircle(collection, c.index);
    // Any name other than the two above ends up here, so a misspelt table entry would test this
    // function.
    return ListUtills::ClampIndexByRemainder(collection, c.index);
}

TEST(ListUtillsTest, ClampIndexFamily) {
    // On an empty list ClampIndex gives -1 for an index of 0 or more and 0 for a negative one, so
    // neither result can be used as an index. ClampIndexByRemainder works on the absolute value:
    // -7 gives 7 % 3 = 1, not the 2 of a wrap from the end. With no items it returns the absolute
    // value itself, and the lowest int, whose absolute value does not fit, becomes the highest.
    const IndexCase cases[] = {
        {"ClampIndex", 3, 1, 1},
        {"ClampIndex", 3, 3, 2},
        {"ClampIndex", 3, 100, 2},
        {"ClampIndex", 3, -1, 0},
        {"ClampIndex", 0, 0, -1},
        {"ClampIndex", 0, 5, -1},
        {"ClampIndex", 0, -1, 0},
        // One step of wrap only: far past the end still gives 0, never an index past the end.
        {"ClampIndexCircle", 3, 1, 1},
        {"ClampIndexCircle", 3, 3, 0},
        {"ClampIndexCircle", 3, 7, 0},
        {"ClampIndexCircle", 3, -1, 2},
        {"ClampIndexCircle", 3, -5, 2},
        {"ClampIndexCircle", 1, 1, 0},
        {"ClampIndexByRemainder", 3, 7, 1},
        {"ClampIndexByRemainder", 3, -7, 1},
        {"ClampIndexByRemainder", 3, 3, 0},
        {"ClampIndexByRemainder", 3, 2, 2},
        {"ClampIndexByRemainder", 0, -4, 4},
        {"ClampIndexByRemainder", 3, std::numeric_limits<int>::min(), 2},  // 2147483648 % 3
        {"ClampIndexByRemainder", 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
    };
    for (const IndexCase& c : cases)
        EXPECT_EQ(Apply(c), c.expected) << c.operation << " count " << c.count << " index " << c.index;
}

TEST(ListUtillsTest, AverageOfPositions) {
    EXPECT_EQ(ListUtills::Average({{0, 0, 0}, {2, 4, -6}}), Vector3(1, 2, -3));
    // No positions give the zero vector instead of a division by zero.
    EXPECT_EQ(ListUtills::Average({}), Vector3::zero());
}

TEST(ListUtillsTest, FirstNElementsAndLastItems) {
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ListUtills::GetFirstNElements(list, 2), (std::vector<int>{1, 2}));
    // Asking for more than there is gives the whole list, and a negative count gives none.
    EXPECT_EQ(ListUtills::GetFirstNElements(list, 5), list);
    EXPECT_TRUE(ListUtills::GetFirstNElements(list, -1).empty());

    EXPECT_EQ(ListUtills::LastItem(list), 3);
    EXPECT_THROW(ListUtills::LastItem(std::vector<int>{}), std::out_of_range);
    // The fallback 9 is used only when there is no last item.
    EXPECT_EQ(ListUtills::LastItemOrDefault(list, 9), 3);
    EXPECT_EQ(ListUtills::LastItemOrDefault(std::vector<int>{}, 9), 9);
}

TEST(ListUtillsTest, AddAppendsInOrderEvenToItself) {
    std::vector<int> target{1};
    ListUtills::Add(target, std::vector<int>{2, 3});
    EXPECT_EQ(target, (std::vector<int>{1, 2, 3}));
    // Source and target are the same vector, so growing may move the items being read, and a loop
    // up to the live end would never finish.
    ListUtills::Add(target, target);
    EXPECT_EQ(target, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

TEST(ListUtillsTest, ToJoinedString) {
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ListUtills::ToJoinedString(
                  list, [](int i) { return std::to_string(i * 10); }, ", "),
              "10, 20, 30");
    // The separator goes only between items, so an empty list gives an empty string.
    EXPECT_EQ(ListUtills::ToJoinedString(
                  std::vector<int>{}, [](int i) { return std::to_string(i); }, ", "),
              "");
}

class ListUtillsRandomTest : public test::EngineTest {};

TEST_F(ListUtillsRandomTest, RandomIndexCoversTheRangeAndNothingElse) {
    const std::vector<int> list{0, 0, 0, 0};
    std::map<int, int> seen;
    // With four equally likely indexes, the chance that 400 draws miss one is negligible.
    for (int i = 0; i < 400; ++i) ++seen[ListUtills::GetRandomIndex(list)];
    ASSERT_EQ(seen.size(), 4u);
    // The map is sorted by key, so its first and last entries are the lowest and highest index
    // drawn.
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 3);
    EXPECT_EQ(ListUtills::GetRandomIndex(std::vector<int>{}), -1);
}

TEST_F(ListUtillsRandomTest, RandomElementOfAnEmptyListIsTheDefault) {
    EXPECT_EQ(ListUtills::GetRandomElement(std::vector<Color>{}), Color(0, 0, 0, 0));
    // The default of a reference is empty and so tests as false.
    EXPECT_FALSE(ListUtills::GetRandomElement(std::vector<Ref<SceneObject>>{}));

    // Any value but -1 would do; it shows that the call writes the index even when there is
    // nothing to pick.
    int index = 7;
    EXPECT_EQ(ListUtills::GetRandomElement(std::vector<std::string>{}, index), "");
    EXPECT_EQ(index, -1);
}

TEST_F(ListUtillsRandomTest, RandomElementGivesItsIndexBack) {
    const std::vector<std::string> list{"a", "b", "c"};
    for (int i = 0; i < 50; ++i) {
        int index = -1;
        const std::string element = ListUtills::GetRandomElement(list, index);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        EXPECT_EQ(element, list[static_cast<size_t>(index)]);
    }
}

TEST_F(ListUtillsRandomTest, ExcludedElementsAreNeverChosen) {
    const std::vector<std::string> list{"a", "b", "c"};
    for (int i = 0; i < 100; ++i) {
        // With a and b left out, c is the only choice, so a single wrong draw in the hundred runs
        // fails the test.
        EXPECT_EQ(ListUtills::GetRandomElement(list, std::vector<std::string>{"a", "b"}), "c");
        EXPECT_NE(ListUtills::GetRandomElement(list, std::string("b")), "b");
    }
    // When everything is excluded, the result is the type's default, as for an empty list.
    EXPECT_EQ(ListUtills::GetRandomElement(list, list), "");
    // Exclusion goes by value and so removes every duplicate, not just one.
    EXPECT_EQ(ListUtills::GetRandomElement(std::vector<std::string>{"a", "a"}, std::string("a")), "");
}

TEST_F(ListUtillsRandomTest, ExclusionOfSceneObjectsComparesIdentity) {
    auto a = SceneObject::Create("same");
    auto b = SceneObject::Create("same");
    const std::vector<Ref<SceneObject>> list{a, b};
    // Both objects have the same name, so comparing names would leave nothing to choose; only b
    // remains by identity.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ListUtills::GetRandomElement(list, a), b);
    EXPECT_FALSE(ListUtills::GetRandomElement(list, list));
}

TEST_F(ListUtillsRandomTest, ShuffleIsAPermutationWithEveryOrderEquallyLikely) {
    // A swap partner drawn from [0, n - 1) instead of [0, n) would only ever give the two cyclic orders of three.
    std::map<std::vector<int>, int> orders;
    // Each of the six orders is expected 1000 times with a standard deviation of about 29, so the
    // margin of 150 is some five deviations and a fair shuffle almost never fails.
    constexpr int kRuns = 6000;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<int> list{1, 2, 3};
        ListUtills::Shuffle(list);
        ++orders[list];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, times] : orders) {
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<int>{1, 2, 3}.begin()));
        EXPECT_NEAR(times, kRuns / 6, 150);
    }

    std::vector<int> empty;
    // With no items or just one there is nothing to swap, and the call must leave the list as it
    // is.
    ListUtills::Shuffle(empty);
    std::vector<int> one{5};
    ListUtills::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
}

}  // namespace
}  // namespace game
