#pragma once

#include <cstddef>

namespace engine::detail {

// The memory of one engine class (ENGINE_TYPE gives each its own): fixed-size slots in 64 KiB chunks, so objects of
// a class lie side by side and an update pass over them walks memory in order. Chunks are kept for the whole run.
// Freed slots are reused oldest first; under AddressSanitizer a free slot is poisoned until it is reused.
// A request of another size (a class that inherited this one's pool without declaring its own) goes to the heap.
class ObjectPool {
public:
    constexpr ObjectPool(std::size_t size, std::size_t alignment)
        : size_(size),
          alignment_(alignment < alignof(FreeSlot) ? alignof(FreeSlot) : alignment),
          slotSize_((size + alignment_ - 1) / alignment_ * alignment_) {}

    void* Allocate(std::size_t size);
    void Free(void* memory, std::size_t size) noexcept;

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    struct Chunk {
        Chunk* next;
    };

    void AddChunk();

    std::size_t size_;
    std::size_t alignment_;
    std::size_t slotSize_;
    FreeSlot* oldestFree_ = nullptr;
    FreeSlot* newestFree_ = nullptr;
    std::byte* unused_ = nullptr;  // the newest chunk's slots never handed out
    std::byte* unusedEnd_ = nullptr;
    Chunk* chunks_ = nullptr;  // keeps every chunk reachable for leak checkers
};

}  // namespace engine::detail
