#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace game {

// References content that nothing else references, so the build keeps it.
class BuildObjectsLinker : public DataAsset {
    ENGINE_TYPE(BuildObjectsLinker, DataAsset)

public:
    std::vector<Ref<Object>> _linked;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
