/*
 * Lets code drive a timer without knowing which clock it runs on: subscribe with the Add methods,
 * keep the returned token to unsubscribe, then call Start.
 */
#pragma once

#include <cstdint>
#include <functional>

namespace game {

// A one-shot timer as its users see it.
class ITimer {
public:
    using Token = uint64_t;

    virtual ~ITimer() = default;

    virtual Token AddOnComplete(std::function<void()> handler) = 0;
    virtual void RemoveOnComplete(Token token) = 0;
    virtual Token AddOnTick(std::function<void(float)> handler) = 0;
    virtual void RemoveOnTick(Token token) = 0;
    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
};

}  // namespace game
