/*
 * Lets callers read an integer amount without knowing the concrete type.
 */
#pragma once

namespace game {

class IHasAmount {
public:
    virtual ~IHasAmount() = default;
    virtual int Amount() const = 0;
};

}  // namespace game
