#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include <fmt/format.h>

namespace game {

// Two values of any types, readable by position too.
template <class T1, class T2>
class Pair {
public:
    Pair() = default;
    Pair(T1 item1, T2 item2) : item1_(std::move(item1)), item2_(std::move(item2)) {}

    const T1& Item1() const { return item1_; }
    T1& Item1() { return item1_; }
    void SetItem1(T1 value) { item1_ = std::move(value); }
    const T2& Item2() const { return item2_; }
    T2& Item2() { return item2_; }
    void SetItem2(T2 value) { item2_ = std::move(value); }

    static constexpr int Length() { return 2; }

    // The item at index 0 or 1, as the variant alternative of the same index (so it works when T1 and T2 are the
    // same type); any other index throws std::out_of_range.
    std::variant<T1, T2> operator[](int index) const {
        if (index == 0) return std::variant<T1, T2>(std::in_place_index<0>, item1_);
        if (index == 1) return std::variant<T1, T2>(std::in_place_index<1>, item2_);
        throw std::out_of_range("Pair index " + std::to_string(index) + " is out of range");
    }

    // "(item1, item2)"; items give their text through a ToString() of their own or through fmt.
    std::string ToString() const { return "(" + Text(item1_) + ", " + Text(item2_) + ")"; }

private:
    template <class T>
    static std::string Text(const T& value) {
        if constexpr (requires { value.ToString(); }) {
            return std::string(value.ToString());
        } else {
            return fmt::format("{}", value);
        }
    }

    T1 item1_{};
    T2 item2_{};
};

}  // namespace game
