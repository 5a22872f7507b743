#pragma once

#include <functional>

namespace game {

// A reference to something loadable on demand. Data holds these instead of the asset itself, so a screen or a level
// costs nothing until it is wanted.
class Asset {
public:
    using Callback = std::function<void()>;

    virtual ~Asset() = default;

    virtual void Dispose() { Unload(); }
    virtual bool IsLoaded() = 0;
    virtual void Load() = 0;
    virtual void LoadAsync(Callback callback) = 0;
    virtual void Unload() = 0;
    // A reference is its own copy: copies share nothing that needs duplicating.
    virtual Asset& Copy() { return *this; }

protected:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
};

}  // namespace game
