#pragma once

namespace game {

// Data that derives values of its own from its authored content (running numbers, remembered ids).
class IRefreshable {
public:
    virtual ~IRefreshable() = default;
    virtual void Refresh() = 0;
};

}  // namespace game
