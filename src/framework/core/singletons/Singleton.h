#pragma once

#include <memory>

#include "framework/core/singletons/IInitable.h"
#include "platform/core/ResetHooks.h"

namespace game {

// Base of the plain-object managers: constructed and initialized on the first read of Instance().
template <class T>
class Singleton : public IInitable {
public:
    static T& Instance() {
        std::unique_ptr<T>& instance = holder();
        if (!instance) {
            instance = std::make_unique<T>();
            static_cast<IInitable*>(instance.get())->Initialize();
        }
        return *instance;
    }
    static bool HasInstance() { return holder() != nullptr; }

    void Initialize() override {}
    void DummyCall() {}

private:
    static std::unique_ptr<T>& holder() {
        static std::unique_ptr<T> made;
        // Registered once, on first use: engine::Reset() returns the holder to "never created".
        static const bool registered = (engine::ResetHooks::Add([] { made.reset(); }), true);
        (void)registered;
        return made;
    }
};

}  // namespace game
