#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "platform/math/Color.h"

namespace game {

// Set-if-changed for UI property setters: each returns true when it assigned, so the caller redraws only then.
class CustomSetPropertyUtility {
public:
    // Unchanged (false) when all four channels are approximately equal.
    static bool SetColor(engine::Color& currentValue, const engine::Color& newValue);

    // Unchanged when the type's own equality holds.
    template <std::equality_comparable T>
    static bool SetStruct(T& currentValue, const T& newValue) {
        if (currentValue == newValue) return false;
        currentValue = newValue;
        return true;
    }

    // For nullable handles (Ref, pointers, shared pointers): unchanged when both are null or both are the same
    // object. A destroyed object reads as null here, as its Ref does.
    template <class T>
    requires requires(const T& a, const T& b) {
        { a == nullptr } -> std::convertible_to<bool>;
        { a == b } -> std::convertible_to<bool>;
    }
    static bool SetClass(T& currentValue, const T& newValue) {
        const bool currentNull = currentValue == nullptr;
        const bool newNull = newValue == nullptr;
        if ((currentNull && newNull) || (!currentNull && currentValue == newValue)) return false;
        currentValue = newValue;
        return true;
    }
};

}  // namespace game
