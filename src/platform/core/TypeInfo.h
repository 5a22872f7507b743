#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/core/ObjectPool.h"

namespace engine {

class Object;
class Component;
class Collider;
class Collision;

// Callbacks a class overrides: the frame keeps only those components in its update lists, and the physics step
// delivers contact and trigger events only to components that listen for them.
enum CallbackFlags : uint32_t {
    kCallsUpdate = 1u << 0,
    kCallsLateUpdate = 1u << 1,
    kCallsFixedUpdate = 1u << 2,
    kCallsCollisionEnter = 1u << 3,
    kCallsCollisionStay = 1u << 4,
    kCallsCollisionExit = 1u << 5,
    kCallsTriggerEnter = 1u << 6,
    kCallsTriggerStay = 1u << 7,
    kCallsTriggerExit = 1u << 8,
};

// What the engine knows of a class: its short name, its base, how to make one, which per-frame callbacks it has.
struct TypeInfo {
    std::string_view name;
    const TypeInfo* base = nullptr;
    std::unique_ptr<Object> (*create)() = nullptr;  // null for abstract classes
    uint32_t callbacks = 0;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
};

// Types by short name, for content and for the lookups by type name that the game makes.
class TypeRegistry {
public:
    static bool Register(const TypeInfo& info);
    static const TypeInfo* Find(std::string_view name);
};

namespace detail {

template <class T>
constexpr auto Factory() -> std::unique_ptr<Object> (*)() {
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
        return nullptr;
    } else {
        return []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
}

}  // namespace detail

// A class that forgets its own ENGINE_TYPE inherits its base's and would pass for the base: no update list, no
// factory of its own, the wrong name. The component calls refuse such a class at compile time.
template <class T>
concept DeclaresOwnType = std::is_same_v<typename T::EngineOwnType, T>;

// Lookups also take interfaces, which are not engine objects and need no type of their own.
template <class T>
concept LookupType = !std::is_base_of_v<Object, T> || DeclaresOwnType<T>;

}  // namespace engine

// Inside the class body, first line (the base may be a template: ENGINE_TYPE(Name, Base<Name>)): states the short
// type name once. It gives TypeName(), registers a factory for content and the type lookups, records which per-frame
// callbacks the class overrides, and gives the class its own pool of memory (every `new`, the factory's included).
#define ENGINE_TYPE(Type, ...)                                                               \
public:                                                                                      \
    using Super = __VA_ARGS__;                                                               \
    using EngineOwnType = Type;                                                              \
    static const ::engine::TypeInfo& StaticType() {                                          \
        static const ::engine::TypeInfo info{#Type, &Super::StaticType(),                    \
                                             ::engine::detail::Factory<Type>(),              \
                                             ENGINE_DETAIL_CALLBACKS(Type)};                 \
        return info;                                                                         \
    }                                                                                        \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); }             \
    static void* operator new(std::size_t size) { return EnginePool().Allocate(size); }     \
    static void operator delete(void* memory, std::size_t size) noexcept {                  \
        EnginePool().Free(memory, size);                                                     \
    }                                                                                        \
                                                                                             \
private:                                                                                     \
    static inline const bool engineTypeRegistered_ = ::engine::TypeRegistry::Register(StaticType()); \
    /* Constant-initialized and never destroyed: objects freed during exit still find it. */ \
    static ::engine::detail::ObjectPool& EnginePool() {                                      \
        static constinit ::engine::detail::ObjectPool pool(sizeof(Type), alignof(Type));     \
        return pool;                                                                         \
    }                                                                                        \
                                                                                             \
public:

// A callback counts as overridden when the member pointer no longer names Component's empty one.
#define ENGINE_DETAIL_CALLBACKS(Type)                                                                              \
    ([]<class T>() -> uint32_t {                                                                                   \
        if constexpr (std::is_base_of_v<::engine::Component, T>) {                                                \
            uint32_t mask = 0;                                                                                     \
            using Plain = void (::engine::Component::*)();                                                         \
            using OnCollision = void (::engine::Component::*)(const ::engine::Collision&);                         \
            using OnTrigger = void (::engine::Component::*)(::engine::Collider&);                                  \
            if (!std::is_same_v<decltype(&T::Update), Plain>) mask |= ::engine::kCallsUpdate;                      \
            if (!std::is_same_v<decltype(&T::LateUpdate), Plain>) mask |= ::engine::kCallsLateUpdate;              \
            if (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) mask |= ::engine::kCallsFixedUpdate;            \
            if (!std::is_same_v<decltype(&T::OnCollisionEnter), OnCollision>)                                      \
                mask |= ::engine::kCallsCollisionEnter;                                                            \
            if (!std::is_same_v<decltype(&T::OnCollisionStay), OnCollision>) mask |= ::engine::kCallsCollisionStay; \
            if (!std::is_same_v<decltype(&T::OnCollisionExit), OnCollision>) mask |= ::engine::kCallsCollisionExit; \
            if (!std::is_same_v<decltype(&T::OnTriggerEnter), OnTrigger>) mask |= ::engine::kCallsTriggerEnter;     \
            if (!std::is_same_v<decltype(&T::OnTriggerStay), OnTrigger>) mask |= ::engine::kCallsTriggerStay;       \
            if (!std::is_same_v<decltype(&T::OnTriggerExit), OnTrigger>) mask |= ::engine::kCallsTriggerExit;       \
            return mask;                                                                                           \
        } else {                                                                                                   \
            return 0u;                                                                                             \
        }                                                                                                          \
    }.template operator()<Type>())
