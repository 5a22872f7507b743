/*
 * Checks that a string map addressed by index and generation keeps each value at a fixed address
 * as it grows and refuses outdated handles. Free makes a slot reusable at once, while Retire ends
 * its handle but holds the slot back until Release.
 */
#include "platform/core/SlotMap.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Map = engine::SlotMap<std::string, 4>;

TEST(SlotMapTest, ValuesStayPutWhileTheMapGrows) {
    Map map;
    const auto first = map.Allocate();
    std::string* value = map.Find(first.index, first.generation);
    *value = "first";
    // The pointer taken above has to stay good across this growth, so values may not be moved to
    // make room.
    for (int i = 0; i < 40; ++i) map.Allocate();
    EXPECT_EQ(map.Find(first.index, first.generation), value);
    EXPECT_EQ(*value, "first");
    EXPECT_EQ(map.LiveCount(), 41u);
}

TEST(SlotMapTest, AHandleNeverResolvesAgainOnceItsSlotIsFreedReusedOrCleared) {
    Map map;
    const auto old = map.Allocate();
    map.Free(old.index);
    EXPECT_EQ(map.Find(old.index, old.generation), nullptr);
    const auto reused = map.Allocate();
    EXPECT_EQ(reused.index, old.index);
    EXPECT_NE(reused.generation, old.generation);
    EXPECT_EQ(map.Find(old.index, old.generation), nullptr);
    EXPECT_NE(map.Find(reused.index, reused.generation), nullptr);

    std::set<uint32_t> generations{old.generation, reused.generation};
    map.Clear();
    EXPECT_EQ(map.Find(reused.index, reused.generation), nullptr);
    // insert().second is false for a duplicate, so generations have to stay distinct across Clear,
    // even where an index comes round again.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(generations.insert(map.Allocate().generation).second);
    EXPECT_EQ(map.Find(0, 0), nullptr);  // the null handle
    EXPECT_EQ(map.Find(1000, reused.generation), nullptr);
}

TEST(SlotMapTest, ARetiredSlotIsDeadButNotReusedUntilReleased) {
    Map map;
    const auto retired = map.Allocate();
    map[retired.index] = "still in use";
    map.Retire(retired.index);
    EXPECT_FALSE(map.IsLive(retired.index));
    EXPECT_EQ(map.Find(retired.index, retired.generation), nullptr);
    EXPECT_EQ(map.LiveCount(), 0u);
    for (int i = 0; i < 6; ++i) EXPECT_NE(map.Allocate().index, retired.index);
    // Indexing takes no generation, so the retired value stays readable after Find has stopped
    // resolving it.
    EXPECT_EQ(map[retired.index], "still in use");
    map.Release(retired.index);
    EXPECT_EQ(map.Allocate().index, retired.index);
}

}  // namespace
