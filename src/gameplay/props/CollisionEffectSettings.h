#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/core/effects/EffectSpawnInfo.h"

namespace game {

// The effect and sound of a contact with a kind of surface (the layers of the mask).
struct CollisionEffectInfo {
    EffectSpawnInfo Effect;
    int LayerMask = 0;
    std::string SoundName;

    void VisitFields(FieldVisitor& v) {
        v("Effect", Effect);
        v("LayerMask", LayerMask);
        v("SoundName", SoundName);
    }
};

// The contact-effect table of physical props; the first entry whose mask holds the other layer is used.
class CollisionEffectSettings : public DataAsset {
    ENGINE_TYPE(CollisionEffectSettings, DataAsset)

public:
    std::vector<CollisionEffectInfo> CollisionEffects;

    // The first entry whose mask holds the layer, or null.
    const CollisionEffectInfo* Find(int layer) const;

    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("CollisionEffects", CollisionEffects);
    }
};

}  // namespace game
