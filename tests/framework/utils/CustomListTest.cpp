/*
 * Checks how CustomList grows, guards its indexes, counts changes and empties itself. Count and
 * Capacity are separate throughout: the array may hold more slots than there are items, and only
 * the items can be reached by index.
 */
#include "framework/core/utils/CustomList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

TEST(CustomListTest, GrowthDoublesUpToBigCapacityThenAddsFour) {
    // Starts at capacity 0 with a big capacity of 8: doubling gives 4 and 8, then steps of four
    // give 12 and 16.
    CustomList<int> list(0, 8);
    std::vector<int> capacities{list.Capacity()};
    for (int i = 0; i < 16; ++i) {
        list.Add(i);
        if (list.Capacity() != capacities.back()) capacities.push_back(list.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int>{0, 4, 8, 12, 16}));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(list[i], i);
    EXPECT_EQ(list.Count(), 16);
}

TEST(CustomListTest, DefaultBigCapacityKeepsDoubling) {
    CustomList<int> list;
    EXPECT_EQ(list.BigCapacity, 10000);
    for (int i = 0; i < 17; ++i) list.Add(i);
    // The capacity goes 4, 8, 16, and the seventeenth item takes it to 32.
    EXPECT_EQ(list.Capacity(), 32);
}

TEST(CustomListTest, IndexOutsideTheItemsIsAnError) {
    CustomList<std::string> list(8);
    list.Add("a");
    EXPECT_EQ(list.Capacity(), 8);
    // Index 7 lies within the capacity of 8 but beyond the single item, so the check must go by
    // Count.
    for (int index : {-1, 1, 7}) {
        try {
            (void)list[index];
            ADD_FAILURE() << "no error for index " << index;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Out of range in CustomList");
        }
        EXPECT_THROW(list.Set(index, "x"), std::out_of_range);
    }
}

TEST(CustomListTest, EveryChangeIsCounted) {
    CustomList<int> list;
    list.Add(1);
    list.Set(0, 2);
    EXPECT_EQ(list[0], 2);
    list.Clear();
    // Add, Set and Clear count one each.
    EXPECT_EQ(list.Version(), 3);
    list.SetCapacity(10);  // not a change of the items
    EXPECT_EQ(list.Version(), 3);
}

TEST(CustomListTest, ClearEmptiesTheUsedSlotsAndKeepsTheArray) {
    CustomList<std::string> list;
    list.Add("a");
    list.Add("b");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 4);
    // Items spans the whole array, so this also looks at slots past Count.
    for (const std::string& slot : list.Items()) EXPECT_EQ(slot, "");
}

TEST(CustomListTest, CapacityKeepsTheItems) {
    // A negative starting capacity is taken as 0.
    CustomList<int> list(-3);
    EXPECT_EQ(list.Capacity(), 0);
    list.Add(1);
    list.Add(2);
    list.SetCapacity(9);
    EXPECT_EQ(list.Capacity(), 9);
    EXPECT_EQ(list.Items().size(), 9u);
    EXPECT_EQ(list[1], 2);
    // Two items do not fit into one slot, so the call is refused and the capacity stays.
    EXPECT_THROW(list.SetCapacity(1), std::out_of_range);
    EXPECT_EQ(list.Capacity(), 9);

    list.Clear();
    // Allowed because the list is empty; the next Add begins again at 4.
    list.SetCapacity(0);
    EXPECT_EQ(list.Capacity(), 0);
    list.Add(5);
    EXPECT_EQ(list.Capacity(), 4);
    EXPECT_EQ(list[0], 5);
}

}  // namespace
}  // namespace game
