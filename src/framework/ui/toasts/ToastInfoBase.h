#pragma once

#include "framework/Prelude.h"

namespace game {

// What a toast says; the implementations tell its kinds apart.
class ToastInfoBase : public DataAsset {
    ENGINE_TYPE(ToastInfoBase, DataAsset)

protected:
    ToastInfoBase() = default;
};

}  // namespace game
