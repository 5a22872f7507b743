#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Prelude.h"

namespace game {

// Index and random choices over collections. "No index" is -1 throughout, so an empty collection never hands out
// an index that could be used to read from it.
class ListUtills {
public:
    // --- Indices

    // index clamped to [0, count - 1]; an empty collection gives -1 for an index of 0 or more and 0 for a negative one.
    template <std::ranges::sized_range C>
    static int ClampIndex(const C& collection, int index) {
        const int count = Count(collection);
        if (index < 0) return 0;
        if (index > count - 1) return count - 1;
        return index;
    }

    // One step of wrap-around, not a modulo: past the end gives 0, before the start gives the last index.
    template <std::ranges::sized_range C>
    static int ClampIndexCircle(const C& collection, int index) {
        const int count = Count(collection);
        if (index >= count) return 0;
        if (index < 0) return count - 1;
        return index;
    }

    // |index| modulo count; an empty collection gives |index| (int's minimum saturates to its maximum).
    template <std::ranges::sized_range C>
    static int ClampIndexByRemainder(const C& collection, int index) {
        const int count = Count(collection);
        const std::int64_t magnitude = index < 0 ? -std::int64_t{index} : std::int64_t{index};
        if (count == 0) return static_cast<int>(std::min<std::int64_t>(magnitude, std::numeric_limits<int>::max()));
        return static_cast<int>(magnitude % count);
    }

    // --- Aggregates

    // The mean position; zero for an empty collection rather than a division by zero.
    static Vector3 Average(const std::vector<Vector3>& positions) {
        if (positions.empty()) return Vector3::zero();
        Vector3 sum = Vector3::zero();
        for (const Vector3& p : positions) sum += p;
        return sum / static_cast<float>(positions.size());
    }

    // --- Random choices (all from the engine's random source)

    // Uniform in [0, count); -1 for an empty collection.
    template <std::ranges::sized_range C>
    static int GetRandomIndex(const C& list) {
        const int count = Count(list);
        if (count == 0) return -1;
        return RandomSource().Range(0, count);
    }

    // T{} (a null Ref, a zero colour) for an empty list.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(GetRandomIndex(list))];
    }

    // The same, with the chosen index given back: -1 (and T{}) for an empty list.
    // With a list of ints, an int lvalue binds here rather than to the single-exclusion form below.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list, int& index) {
        index = GetRandomIndex(list);
        if (index < 0) return T{};
        return list[static_cast<size_t>(index)];
    }

    // A uniform choice among the elements not equal to any of excludedElements; T{} when none is left.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list, const std::vector<T>& excludedElements) {
        std::vector<T> left;
        left.reserve(list.size());
        for (const T& item : list)
            if (std::find(excludedElements.begin(), excludedElements.end(), item) == excludedElements.end())
                left.push_back(item);
        return GetRandomElement(left);
    }

    template <class T>
    static T GetRandomElement(const std::vector<T>& list, const T& excludedElement) {
        std::vector<T> left;
        left.reserve(list.size());
        for (const T& item : list)
            if (!(item == excludedElement)) left.push_back(item);
        return GetRandomElement(left);
    }

    // In place: for n from the count down to 2, swap the element at a uniform k in [0, n) with the one at n - 1.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int n = Count(list); n > 1; --n) {
            const int k = RandomSource().Range(0, n);
            using std::swap;
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
        }
    }

    // --- Parts of a list

    // The first min(count, size) elements; a negative count gives none.
    template <class T>
    static std::vector<T> GetFirstNElements(const std::vector<T>& list, int count) {
        const size_t n = count <= 0 ? 0 : std::min(list.size(), static_cast<size_t>(count));
        return std::vector<T>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
    }

    // Throws std::out_of_range for an empty list (LastItemOrDefault is the form that tolerates one).
    template <class T>
    static const T& LastItem(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("LastItem of an empty list");
        return list.back();
    }

    template <class T>
    static T LastItemOrDefault(const std::vector<T>& list, T defaultValue) {
        return list.empty() ? std::move(defaultValue) : list.back();
    }

    // Appends every element of list to target, in order (list may be target itself).
    template <class T>
    static void Add(std::vector<T>& target, const std::vector<T>& list) {
        if (&target == &list) {
            const std::vector<T> copy = list;
            target.insert(target.end(), copy.begin(), copy.end());
            return;
        }
        target.insert(target.end(), list.begin(), list.end());
    }

    // --- Text

    // The texts selector gives for the elements, joined with separator.
    template <std::ranges::input_range C, class Selector>
    static std::string ToJoinedString(const C& list, Selector&& selector, std::string_view separator) {
        std::string joined;
        bool first = true;
        for (const auto& item : list) {
            if (!first) joined += separator;
            first = false;
            joined += std::string_view(selector(item));
        }
        return joined;
    }

private:
    // Collections never approach int's range in the game; saturate rather than wrap if one did.
    template <std::ranges::sized_range C>
    static int Count(const C& collection) {
        const auto size = static_cast<std::uint64_t>(std::ranges::size(collection));
        return static_cast<int>(std::min<std::uint64_t>(size, std::numeric_limits<int>::max()));
    }
};

}  // namespace game
