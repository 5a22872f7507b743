#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/core/effects/EffectSpawner.h"
#include "platform/slicing/SliceableObject.h"

namespace game {

// A sliceable prop: an effect at its first cut and a sound at every cut.
class ObjectSlicerBase : public engine::SliceableObject {
    ENGINE_TYPE(ObjectSlicerBase, engine::SliceableObject)

public:
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnSliceFinished(const engine::SliceResult& result) override;

private:
    Ref<EffectSpawner> _sliceEffect;
    std::string _sliceSound;
};

}  // namespace game
