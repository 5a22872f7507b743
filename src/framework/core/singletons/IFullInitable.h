#pragma once

#include "framework/core/singletons/IInitable.h"

namespace game {

// Something its owner sets up with Initialize and tears down with Dispose.
class IFullInitable : public IInitable {
public:
    virtual void Dispose() = 0;
};

}  // namespace game
