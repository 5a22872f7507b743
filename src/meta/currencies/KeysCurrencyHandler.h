#pragma once

#include "meta/currencies/CurrencyHandler.h"

namespace game {

// Keys: spent by the chest room.
class KeysCurrencyHandler : public CurrencyHandler<KeysCurrencyHandler> {
    ENGINE_TYPE(KeysCurrencyHandler, CurrencyHandler<KeysCurrencyHandler>)

public:
    std::string SaveKey() const override;
};

}  // namespace game
