/*
 * Scans the entries in their stored order, so a second entry for the same type is never reached.
 */
#include "gameplay/characters/faces/FaceSettings.h"

namespace game {

Ref<engine::Material> FaceSettings::FaceByType(FaceType type) const {
    for (const FaceInfo& info : _faceInfos) {
        if (info.FaceType == type) return info.FaceMaterial;
    }
    return nullptr;
}

void FaceSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_faceInfos", _faceInfos);
}

}  // namespace game
