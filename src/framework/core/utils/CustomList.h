#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {

// An array list whose growth slows down past BigCapacity: it doubles while small and then adds four slots at a time,
// so large lists do not reserve twice what they hold.
template <class T>
class CustomList {
public:
    static constexpr int DefaultCapacity = 4;

    int BigCapacity = 10000;

    CustomList() = default;
    // A capacity of 0 or less starts with no array.
    explicit CustomList(int capacity) {
        if (capacity > 0) _items.resize(static_cast<size_t>(capacity));
    }
    CustomList(int capacity, int bigCapacity) : CustomList(capacity) { BigCapacity = bigCapacity; }

    int Count() const { return _size; }
    int Capacity() const { return static_cast<int>(_items.size()); }
    // 0 or less drops the array; otherwise a new array of that length keeps the items. A capacity below Count would
    // lose items: it throws std::out_of_range and changes nothing.
    void SetCapacity(int value) {
        if (value == Capacity()) return;
        if (value < _size) throw std::out_of_range("Capacity below Count in CustomList");
        if (value <= 0) {
            _items = std::vector<T>();
            return;
        }
        std::vector<T> items(static_cast<size_t>(value));
        std::move(_items.begin(), _items.begin() + _size, items.begin());
        _items = std::move(items);
    }
    // The whole array, Capacity() slots long; the slots from Count() on hold T{} or old values.
    std::span<const T> Items() const { return _items; }
    std::span<T> Items() { return _items; }
    // Counts every change (Add, Set, Clear), so a reader can tell the list changed under it.
    int Version() const { return _version; }

    const T& operator[](int index) const {
        CheckIndex(index);
        return _items[static_cast<size_t>(index)];
    }
    void Set(int index, T value) {
        CheckIndex(index);
        _items[static_cast<size_t>(index)] = std::move(value);
        ++_version;
    }

    void Add(T item) {
        ++_version;
        if (_size == Capacity()) EnsureCapacity(_size + 1);
        _items[static_cast<size_t>(_size)] = std::move(item);
        ++_size;
    }

    void Clear() {
        std::fill(_items.begin(), _items.begin() + _size, T{});
        _size = 0;
        ++_version;
    }

private:
    static constexpr int kBigGrowth = 4;

    static void ThrowOutOfRange() { throw std::out_of_range("Out of range in CustomList"); }
    void CheckIndex(int index) const {
        if (index < 0 || index >= _size) ThrowOutOfRange();
    }

    void EnsureCapacity(int min) {
        const int capacity = Capacity();
        if (capacity >= min) return;
        std::int64_t grown;
        if (capacity == 0) {
            grown = DefaultCapacity;
        } else if (capacity < BigCapacity) {
            grown = std::int64_t{capacity} * 2;
        } else {
            grown = std::int64_t{capacity} + kBigGrowth;
        }
        grown = std::clamp<std::int64_t>(grown, min, std::numeric_limits<int>::max());
        SetCapacity(static_cast<int>(grown));
    }

    std::vector<T> _items;
    int _size = 0;
    int _version = 0;
};

}  // namespace game
