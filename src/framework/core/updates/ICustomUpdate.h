#pragma once

namespace game {

// A plain object that the CustomUpdater calls every frame.
class ICustomUpdate {
public:
    ICustomUpdate() = default;
    // A copy is a new object and is listed nowhere.
    ICustomUpdate(const ICustomUpdate&) {}
    ICustomUpdate& operator=(const ICustomUpdate&) { return *this; }
    // Takes this object off the CustomUpdater's lists, so it is never called once gone.
    virtual ~ICustomUpdate();

    virtual void CustomUpdate(float deltaTime) = 0;
};

}  // namespace game
