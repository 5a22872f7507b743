/*
 * Serves slots from a queue of freed ones first, then from the untouched end of the newest chunk,
 * adding a chunk when both run out. Nothing here locks, so calls on one pool must not overlap.
 */
#include "platform/core/ObjectPool.h"

#include <sanitizer/asan_interface.h>

#include <new>

namespace engine::detail {

namespace {
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kMinimumSlotsPerChunk = 8;
}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
    if (size != size_) return ::operator new(size);
    if (FreeSlot* slot = oldestFree_) {
        // Must precede the read of slot->next, which lies inside the poisoned slot.
        ASAN_UNPOISON_MEMORY_REGION(slot, slotSize_);
        oldestFree_ = slot->next;
        if (!oldestFree_) newestFree_ = nullptr;
        return slot;
    }
    if (unused_ == unusedEnd_) AddChunk();
    void* slot = unused_;
    unused_ += slotSize_;
    ASAN_UNPOISON_MEMORY_REGION(slot, slotSize_);
    return slot;
}

void ObjectPool::Free(void* memory, std::size_t size) noexcept {
    if (size != size_) {
        ::operator delete(memory);
        return;
    }
    auto* slot = static_cast<FreeSlot*>(memory);
    slot->next = nullptr;
    if (newestFree_) {
        // The tail was poisoned when freed, so it is opened just long enough to link the new slot.
        ASAN_UNPOISON_MEMORY_REGION(newestFree_, sizeof(FreeSlot));
        newestFree_->next = slot;
        ASAN_POISON_MEMORY_REGION(newestFree_, slotSize_);
    } else {
        oldestFree_ = slot;
    }
    newestFree_ = slot;
    ASAN_POISON_MEMORY_REGION(slot, slotSize_);
}

void ObjectPool::AddChunk() {
    const std::size_t header = (sizeof(Chunk) + alignment_ - 1) / alignment_ * alignment_;
    // With a 16-byte header, 48-byte slots give 65520 / 48 = 1365. Slots of 10000 bytes give 6,
    // raised to 8, and the chunk outgrows kChunkBytes.
    std::size_t slots = (kChunkBytes - header) / slotSize_;
    if (slots < kMinimumSlotsPerChunk) slots = kMinimumSlotsPerChunk;
    const std::size_t bytes = header + slots * slotSize_;
    auto* chunk = static_cast<std::byte*>(::operator new(bytes, std::align_val_t(alignment_)));
    chunks_ = new (chunk) Chunk{chunks_};
    unused_ = chunk + header;
    unusedEnd_ = unused_ + slots * slotSize_;
    ASAN_POISON_MEMORY_REGION(unused_, slots * slotSize_);
}

}  // namespace engine::detail
