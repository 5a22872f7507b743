/*
 * Checks a slot pool first directly, through Allocate and Free, then through scene components that
 * draw their memory from it. The direct tests compare raw addresses, so they pin spacing,
 * alignment and reuse order as well as the absence of overlap. The component test needs a Step
 * between Destroy and reuse.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "support/EngineTest.h"

using engine::detail::ObjectPool;

namespace {

std::intptr_t Address(const void* p) { return reinterpret_cast<std::intptr_t>(p); }

TEST(ObjectPoolTest, SlotsFollowEachOtherAcrossChunksAndFreedOnesReturnOldestFirst) {
    // Static: a pool keeps its chunks for the run, and a leak checker must still see them.
    static constinit ObjectPool pool(24, 8);
    std::vector<void*> slots;
    std::set<std::intptr_t> seen;
    for (int i = 0; i < 10000; ++i) {  // several 64 KiB chunks
        void* slot = pool.Allocate(24);
        // Neighbouring slots get different bytes, and the bytes are read back only after the last
        // allocation, so overlapping slots show up as a changed byte.
        std::memset(slot, i & 0xff, 24);
        EXPECT_EQ(Address(slot) % 8, 0) << i;
        EXPECT_TRUE(seen.insert(Address(slot)).second) << i;
        slots.push_back(slot);
    }
    EXPECT_EQ(Address(slots[1]) - Address(slots[0]), 24);
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(*static_cast<unsigned char*>(slots[i]), i & 0xff) << "slot " << i << " was overwritten";

    // Slot 5 is freed before slot 2 and must come back first; a last-in, first-out free list would
    // hand out slot 2.
    pool.Free(slots[5], 24);
    pool.Free(slots[2], 24);
    EXPECT_EQ(pool.Allocate(24), slots[5]);
    EXPECT_EQ(pool.Allocate(24), slots[2]);
}

TEST(ObjectPoolTest, SlotsKeepTheClassAlignmentAndOtherSizesGoToTheHeap) {
    static constinit ObjectPool pool(40, 64);
    void* first = pool.Allocate(40);
    void* second = pool.Allocate(40);
    EXPECT_EQ(Address(first) % 64, 0);
    // The 40-byte size is rounded up to the 64-byte alignment, so slots lie 64 bytes apart.
    EXPECT_EQ(Address(second) - Address(first), 64);

    void* larger = pool.Allocate(200);  // a class that inherited this pool without declaring its own type
    std::memset(larger, 1, 200);
    pool.Free(larger, 200);
    // The 200-byte block took no slot, so the next 40-byte request lands right behind second.
    EXPECT_EQ(Address(pool.Allocate(40)) - Address(second), 64);
}

class Pooled : public engine::Behaviour {
    ENGINE_TYPE(Pooled, engine::Behaviour)

public:
    float value = 0;

protected:
    void Update() override { value += 1; }
};

class PooledObjectsTest : public test::EngineTest {};

TEST_F(PooledObjectsTest, ComponentsOfOneClassLieSideBySideAndAFreedOneIsReused) {
    std::vector<engine::Ref<Pooled>> made;
    for (int i = 0; i < 4; ++i) made.push_back(engine::SceneObject::Create("P")->AddComponent<Pooled>());
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(Address(made[i].Get()) - Address(made[i - 1].Get()), static_cast<std::intptr_t>(sizeof(Pooled)))
            << "made between them: a scene object and its transform";

    Pooled* freed = made[1].Get();
    engine::Destroy(made[1]);
    // Destroy is deferred; the step lets it take effect, so that the slot is free for the next
    // component.
    Step();
    EXPECT_EQ(engine::SceneObject::Create("Q")->AddComponent<Pooled>(), freed);
    EXPECT_TRUE(made[1] == nullptr);  // the reused memory is a new object: the old handle stays dead
}

}  // namespace
