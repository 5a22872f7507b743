#pragma once

#include <string>

#include "framework/Prelude.h"
#include "meta/shop/ShopSectionBase.h"

namespace game {

// Where the shop camera looks for one skin kind.
struct ShopEntitySectionInfo {
    std::string Skin;
    Ref<Transform> CameraPoint;
    std::string CameraType;
    // Filled at run time.
    Ref<ShopSectionBase> Section;

    void VisitFields(FieldVisitor& v) {
        v("Skin", Skin);
        v("CameraPoint", CameraPoint);
        v("CameraType", CameraType);
    }
};

}  // namespace game
