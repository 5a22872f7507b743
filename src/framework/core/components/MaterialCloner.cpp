#include "framework/core/components/MaterialCloner.h"

namespace game {

void MaterialCloner::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("meshRenderer", meshRenderer);
}

void MaterialCloner::Awake() {
    if (!meshRenderer) return;
    // The renderer's own per-object copies: they die with the renderer, so the clones leave no assets behind. A
    // material the renderer already owns is its alone and is kept.
    meshRenderer->SetSharedMaterials(meshRenderer->materials());
}

}  // namespace game
