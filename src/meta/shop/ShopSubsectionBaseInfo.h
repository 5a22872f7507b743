#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace game {

// One titled grid of a section: its skins in button order and its height.
template <class U, class SR, class SI>
struct ShopSubsectionBaseInfo {
    std::string SubsectionName;
    std::vector<Ref<SR>> SubsectionSkins;
    float Height = 0.0f;

    void VisitFields(FieldVisitor& v) {
        v("SubsectionName", SubsectionName);
        v("SubsectionSkins", SubsectionSkins);
        v("Height", Height);
    }
};

}  // namespace game
