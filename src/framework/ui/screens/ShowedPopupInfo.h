#pragma once

#include "framework/Prelude.h"

namespace game {

class PopupBase;

// A shown popup; entries are found by the popup's transform.
struct ShowedPopupInfo {
    Ref<engine::Transform> Transform;
    Ref<PopupBase> Popup;
};

}  // namespace game
