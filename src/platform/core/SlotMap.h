#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The slots behind every handle made of an index and a generation (objects, routines, tweens).
// - Values live in fixed chunks, so a value never moves while the map grows: user code called with a reference into
//   the map may add entries.
// - Each allocation takes the next value of one counter that never returns to 0, and a slot that is not live has
//   generation 0, so a handle made before never resolves again, even once its slot is reused.
// - A slot can be retired (its handles stop resolving) before it is released for reuse, for values still in use.
// The map never resets a value: its owner clears what a freed slot held.
template <class T, uint32_t ChunkSize = 256>
class SlotMap {
public:
    struct Slot {
        uint32_t index;
        uint32_t generation;
    };

    // A free slot under a new generation: the most recently released first, and on a new chunk the lowest index.
    Slot Allocate() {
        if (free_.empty()) Grow();
        const uint32_t index = free_.back();
        free_.pop_back();
        Cell& cell = CellAt(index);
        cell.generation = nextGeneration_++;
        if (nextGeneration_ == 0) nextGeneration_ = 1;
        ++live_;
        return {index, cell.generation};
    }

    T* Find(uint32_t index, uint32_t generation) {
        if (generation == 0 || index >= capacity()) return nullptr;
        Cell& cell = CellAt(index);
        return cell.generation == generation ? &cell.value : nullptr;
    }
    const T* Find(uint32_t index, uint32_t generation) const {
        return const_cast<SlotMap*>(this)->Find(index, generation);
    }

    // Any slot below capacity(), live or not.
    T& operator[](uint32_t index) { return CellAt(index).value; }
    const T& operator[](uint32_t index) const { return CellAt(index).value; }
    // 0 when the slot is not live.
    uint32_t GenerationOf(uint32_t index) const { return CellAt(index).generation; }
    bool IsLive(uint32_t index) const { return GenerationOf(index) != 0; }

    // Its handles stop resolving now; the slot is not reused before Release, so its value may still be in use.
    void Retire(uint32_t index) {
        CellAt(index).generation = 0;
        --live_;
    }
    // Never allocates: room for every slot is reserved as the map grows.
    void Release(uint32_t index) { free_.push_back(index); }
    void Free(uint32_t index) {
        Retire(index);
        Release(index);
    }

    uint32_t capacity() const { return static_cast<uint32_t>(chunks_.size()) * ChunkSize; }
    size_t LiveCount() const { return live_; }

    // Drops every slot and value; the generation counter goes on, so no handle made before resolves again.
    void Clear() {
        chunks_.clear();
        free_.clear();
        live_ = 0;
    }

private:
    struct Cell {
        T value{};
        uint32_t generation = 0;
    };
    using Chunk = std::array<Cell, ChunkSize>;

    Cell& CellAt(uint32_t index) { return (*chunks_[index / ChunkSize])[index % ChunkSize]; }
    const Cell& CellAt(uint32_t index) const { return (*chunks_[index / ChunkSize])[index % ChunkSize]; }

    void Grow() {
        const uint32_t base = capacity();
        chunks_.push_back(std::make_unique<Chunk>());
        free_.reserve(capacity());
        for (uint32_t i = ChunkSize; i-- > 0;) free_.push_back(base + i);
    }

    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
    uint32_t nextGeneration_ = 1;
};

}  // namespace engine
