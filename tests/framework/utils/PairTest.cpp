/*
 * Covers a two-item pair: reading and changing items by name, reading them by index as a variant,
 * and the text form. Indexes other than 0 and 1 must throw.
 */
#include "framework/core/utils/Pair.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>

namespace game {
namespace {

TEST(PairTest, ItemsByNameAndByIndex) {
    Pair<int, std::string> pair(3, "three");
    EXPECT_EQ(pair.Length(), 2);
    EXPECT_EQ(std::get<0>(pair[0]), 3);
    EXPECT_EQ(std::get<1>(pair[1]), "three");
    EXPECT_THROW(pair[2], std::out_of_range);
    EXPECT_THROW(pair[-1], std::out_of_range);

    pair.SetItem1(4);
    pair.Item2() += "!";
    EXPECT_EQ(pair.Item1(), 4);
    EXPECT_EQ(pair.Item2(), "three!");
}

TEST(PairTest, SameTypesKeepTheirPositions) {
    const Pair<int, int> pair(1, 2);
    // With two equal types the variant's index is what tells the items apart, so access goes by
    // position and not by type.
    EXPECT_EQ(pair[0].index(), 0u);
    EXPECT_EQ(std::get<1>(pair[1]), 2);
}

TEST(PairTest, TextForm) {
    EXPECT_EQ((Pair<int, std::string>(3, "x").ToString()), "(3, x)");
    EXPECT_EQ((Pair<float, bool>(1.5f, true).ToString()), "(1.5, true)");
    EXPECT_EQ((Pair<int, int>().ToString()), "(0, 0)");
}

}  // namespace
}  // namespace game
