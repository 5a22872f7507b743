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
// - A member handler whose owner Object is destroyed is skipped, and dropped once the raise ends. A lambda handler
//   always runs (it must capture Refs or values, never a raw `this`).
// - A handler may destroy whatever holds the event: the rest of the snapshot still runs.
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
        entry.handler = std::move(handler);
        return Subscribe(std::move(entry));
    }

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Token Add(T* owner, M method) {
        if (!owner || !method) {
            Debug::LogError("Event: a member handler needs an owner and a method; not subscribed");
            return 0;
        }
        Entry entry;
        entry.key = KeyOf(owner, method);
        if constexpr (std::is_base_of_v<Object, T> || std::is_polymorphic_v<T>) {
            if (Object* o = detail::AsObject(owner)) {
                entry.owner = o->handle();
                entry.checksOwner = true;
            }
        }
        entry.handler = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        return Subscribe(std::move(entry));
    }

    void Remove(Token token) {
        if (!Contains([&](const Entry& e) { return e.token == token; })) return;
        std::erase_if(state_->Mutable(), [&](const Entry& e) { return e.token == token; });
    }

    // Removes the last subscription of this owner's method; false when there is none.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    bool Remove(T* owner, M method) {
        Key key = KeyOf(owner, method);
        if (!state_ || !state_->entries) return false;
        for (auto it = state_->entries->rbegin(); it != state_->entries->rend(); ++it) {
            if (it->key.owner == key.owner && it->key.method == key.method) {
                Token token = it->token;
                Remove(token);
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args) {
        // The raise holds the state, not the event: a handler may destroy whatever holds this event, and the raise
        // never touches `this` again.
        if (state_ && state_->entries) Raise(state_, args...);  // Raise takes its own copy of the state
    }

    // One-shot events: after the raise every handler is dropped, those added during it too.
    void InvokeAndClear(Args... args) {
        if (!state_ || !state_->entries) return;
        std::shared_ptr<State> state = state_;
        Raise(state, args...);
        state->entries.reset();
    }

    void Clear() {
        if (state_) state_->entries.reset();
    }
    bool empty() const { return count() == 0; }
    size_t count() const { return state_ && state_->entries ? state_->entries->size() : 0; }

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
    struct State {
        std::shared_ptr<std::vector<Entry>> entries;
        Token nextToken = 1;

        // Copy on write: a raise in progress keeps iterating its own snapshot.
        std::vector<Entry>& Mutable() {
            if (!entries) entries = std::make_shared<std::vector<Entry>>();
            else if (entries.use_count() > 1) entries = std::make_shared<std::vector<Entry>>(*entries);
            return *entries;
        }
        // One pass for all the handlers whose owner died, whatever their number.
        void DropDeadOwners() {
            if (!entries) return;
            auto dead = [](const Entry& e) { return e.checksOwner && !ObjectRegistry::Instance().IsAlive(e.owner); };
            if (std::any_of(entries->begin(), entries->end(), dead)) std::erase_if(Mutable(), dead);
        }
    };

    // Drops the dead handlers met by a raise once it ends, also when a handler throws.
    struct DeadOwnerSweep {
        State& state;
        bool met = false;
        ~DeadOwnerSweep() {
            if (met) state.DropDeadOwners();
        }
    };

    static void Raise(std::shared_ptr<State> state, Args... args) {
        // Declared first so that it runs last: with the snapshot released, the sweep erases in place, uncopied.
        DeadOwnerSweep sweep{*state};
        std::shared_ptr<const std::vector<Entry>> snapshot = state->entries;
        for (const Entry& entry : *snapshot) {
            if (entry.checksOwner && !ObjectRegistry::Instance().IsAlive(entry.owner)) {
                sweep.met = true;
                continue;
            }
            entry.handler(args...);
        }
    }

    Token Subscribe(Entry entry) {
        if (!state_) state_ = std::make_shared<State>();
        entry.token = state_->nextToken++;
        const Token token = entry.token;
        state_->Mutable().push_back(std::move(entry));
        return token;
    }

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
        return state_ && state_->entries && std::any_of(state_->entries->begin(), state_->entries->end(), pred);
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
