#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

#include "platform/core/Errors.h"
#include "platform/core/ObjectRegistry.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowMissingReference(std::string_view typeName);

template <class T>
Object* AsObject(T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return p;
    } else {
        return dynamic_cast<Object*>(p);
    }
}
// The most derived object's address, so one owner seen through different bases compares equal.
template <class T>
const void* AsObjectOrSelf(T* p) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(p);
    } else {
        return p;
    }
}
}  // namespace detail

// A weak, generation-checked handle to an engine object (or to an interface that one implements). It reads as null
// once the object is destroyed, and -> on a destroyed object throws MissingReferenceError.
template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (Object* o = object ? detail::AsObject(object) : nullptr) {
            handle_ = o->handle();
        } else {
            ptr_ = nullptr;
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {
        // Keep the handle even when the object is gone, so equality with other stale copies still holds.
        if (!ptr_) handle_ = other.handle();
    }

    // The object, or null when it is gone.
    T* Get() const { return ptr_ && ObjectRegistry::Instance().IsAlive(handle_) ? ptr_ : nullptr; }

    T* operator->() const {
        T* p = Get();
        if (!p) detail::ThrowMissingReference(TypeNameForError());
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectHandle handle() const { return handle_; }

    // Both dead or null compare equal, as the game's "destroyed reads as null" needs.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        bool alive = Get() != nullptr, otherAlive = other.Get() != nullptr;
        if (!alive || !otherAlive) return alive == otherAlive;
        return handle_ == other.handle();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // For the copy machinery: points this Ref at another object without type checks beyond T.
    void Reset(T* object = nullptr) { *this = Ref(object); }

private:
    static std::string TypeNameForError() {
        if constexpr (requires { T::StaticType(); }) {
            return std::string(T::StaticType().name);
        } else {
            return "object";
        }
    }

    ObjectHandle handle_;
    T* ptr_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
