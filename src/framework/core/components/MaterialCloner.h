#pragma once

#include "framework/Prelude.h"
#include "platform/render/MeshRenderer.h"

namespace game {

// Gives its renderer a copy of every material at creation, so changes to this object's materials stay on it.
class MaterialCloner : public Behaviour {
    ENGINE_TYPE(MaterialCloner, Behaviour)

public:
    Ref<engine::MeshRenderer> meshRenderer;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
};

}  // namespace game
