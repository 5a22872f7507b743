#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/Ref.h"

namespace engine {

// The multicast callback behind the game's On... events.
// - Handlers run in subscription order over a snapshot: one added during a raise runs from the next raise, one
//   removed during a raise still runs in this one.
// - The same handler may be added twice; Remove(owner, &T::Method) removes the last matching subscription.
// - A member handler whose owner Object is destroyed is skipped and dropped. A lambda handler always runs (it must
//   capture Refs or values, never a raw `this`).
// - An exception from a handler ends the raise and reaches the raiser.
// - An empty handler is not subscribed (token 0), so a raise never meets one; neither is a null owner or method,
//   which is also logged, as it is always a caller's mistake.
template <class... Args>
class Event {
public:
    using Token = uint64_t;
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Token Add(Handler handler) {
        if (!handler) return 0;
        Entry entry;
        entry.token = nextToken_++;
        entry.handler = std::move(handler);
        Mutable().push_back(std::move(entry));
        return nextToken_ - 1;
    }

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Token Add(T* owner, M method) {
        if (!owner || !method) {
            Debug::LogError("Event: a member handler needs an owner and a method; not subscribed");
            return 0;
        }
        Entry entry;
        entry.token = nextToken_++;
        entry.key = KeyOf(owner, method);
        if constexpr (std::is_base_of_v<Object, T> || std::is_polymorphic_v<T>) {
            if (Object* o = detail::AsObject(owner)) {
                entry.owner = o->handle();
                entry.checksOwner = true;
            }
        }
        entry.handler = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        Token token = entry.token;
        Mutable().push_back(std::move(entry));
        return token;
    }

    void Remove(Token token) {
        if (!Contains([&](const Entry& e) { return e.token == token; })) return;
        std::erase_if(Mutable(), [&](const Entry& e) { return e.token == token; });
    }

    // Removes the last subscription of this owner's method; false when there is none.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    bool Remove(T* owner, M method) {
        Key key = KeyOf(owner, method);
        if (!entries_) return false;
        for (auto it = entries_->rbegin(); it != entries_->rend(); ++it) {
            if (it->key.owner == key.owner && it->key.method == key.method) {
                Token token = it->token;
                Remove(token);
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args) {
        if (!entries_) return;
        std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
        for (const Entry& entry : *snapshot) {
            if (entry.checksOwner && !ObjectRegistry::Instance().IsAlive(entry.owner)) {
                Remove(entry.token);
                continue;
            }
            entry.handler(args...);
        }
    }

    // One-shot events: after the raise every handler is dropped, those added during it too.
    void InvokeAndClear(Args... args) {
        Invoke(args...);
        Clear();
    }

    void Clear() { entries_.reset(); }
    bool empty() const { return !entries_ || entries_->empty(); }
    size_t count() const { return entries_ ? entries_->size() : 0; }

private:
    struct Key {
        const void* owner = nullptr;
        std::array<unsigned char, 16> method{};
    };
    struct Entry {
        Token token = 0;
        Key key;
        ObjectHandle owner;
        bool checksOwner = false;
        Handler handler;
    };

    template <class T, class M>
    static Key KeyOf(T* owner, M method) {
        static_assert(sizeof(M) <= 16, "member function pointer wider than expected");
        Key key;
        key.owner = detail::AsObjectOrSelf(owner);
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }

    template <class Pred>
    bool Contains(Pred pred) const {
        return entries_ && std::any_of(entries_->begin(), entries_->end(), pred);
    }

    // Copy on write: a raise in progress keeps iterating its own snapshot.
    std::vector<Entry>& Mutable() {
        if (!entries_) entries_ = std::make_shared<std::vector<Entry>>();
        else if (entries_.use_count() > 1) entries_ = std::make_shared<std::vector<Entry>>(*entries_);
        return *entries_;
    }

    std::shared_ptr<std::vector<Entry>> entries_;
    Token nextToken_ = 1;
};

}  // namespace engine
