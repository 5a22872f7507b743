#pragma once

#include <vector>

#include "gameplay/characters/faces/FaceInfo.h"

namespace game {

// The face materials by expression.
class FaceSettings : public DataAsset {
    ENGINE_TYPE(FaceSettings, DataAsset)

public:
    // The material of the first entry of that type, or none.
    Ref<engine::Material> FaceByType(FaceType type) const;

    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<FaceInfo> _faceInfos;
};

}  // namespace game
