#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The counter is what the no-allocation checks stand on: it must see every form of allocation and nothing else.
TEST(AllocationCounterTest, CountsEachAllocationOnThisThread) {
    test::AllocationCounter counter;
    EXPECT_EQ(counter.count(), 0u);
    auto one = std::make_unique<int>(1);
    std::vector<double> many(100);
    struct alignas(64) Wide {
        char bytes[64];
    };
    auto wide = std::make_unique<Wide>();
    EXPECT_EQ(counter.count(), 3u);
    counter.Reset();
    many.assign(50, 2.0);  // fits the capacity it has
    EXPECT_EQ(counter.count(), 0u);
}
