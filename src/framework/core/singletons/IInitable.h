#pragma once

namespace game {

// Where a manager sets itself up: the singleton bases call it once, right after creation.
class IInitable {
public:
    virtual ~IInitable() = default;
    virtual void Initialize() = 0;
};

}  // namespace game
