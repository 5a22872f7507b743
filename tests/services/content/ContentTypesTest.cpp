#include <gtest/gtest.h>

#include "platform/core/TypeInfo.h"

namespace {

// A type registers in every translation unit that includes its header. This executable includes the header of
// DontDestroyEntity nowhere, so only the game's own source can have registered it for content.
TEST(ContentTypesTest, DontDestroyEntityRegistersForContent) {
    EXPECT_TRUE(engine::TypeRegistry::Find("DontDestroyEntity"));
}

}  // namespace
