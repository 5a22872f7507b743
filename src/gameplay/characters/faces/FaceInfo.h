/*
 * One entry of the FaceSettings list: an expression and the material that shows it, None and no
 * material by default.
 */
#pragma once

#include "framework/Prelude.h"
#include "gameplay/characters/faces/FaceType.h"
#include "platform/render/Material.h"

namespace game {

struct FaceInfo {
    game::FaceType FaceType = game::FaceType::None;
    Ref<engine::Material> FaceMaterial;

    void VisitFields(FieldVisitor& v) {
        v("FaceType", FaceType);
        v("FaceMaterial", FaceMaterial);
    }
};

}  // namespace game
