#pragma once

#include "framework/core/singletons/DataSaverBase.h"

namespace game {

// The persistent singleton every store is: made on first use, kept across scene loads, loaded once.
template <class H>
class ResourceSingleton : public DataSaverBase<H> {};

}  // namespace game
