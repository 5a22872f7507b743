#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Material.h"

namespace engine {

// What draws an object. Materials follow the engine's rule: sharedMaterial(s) never copy, so a change reaches
// every renderer that shares the asset; the first read of material(s) replaces each shared material with a copy
// owned by this renderer, so tinting one enemy tints only it. Assigning through SetMaterial(s) makes the given
// materials this renderer's own (later reads return them as they are).
class Renderer : public Component {
    ENGINE_TYPE(Renderer, Component)

public:
    bool enabled() const override { return enabled_; }
    void SetEnabled(bool enabled);

    // Materials. Slot 0 is "the" material; with no slots the material reads as null.
    Ref<Material> sharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);
    const std::vector<Ref<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);
    Ref<Material> material();
    void SetMaterial(Ref<Material> material);
    std::vector<Ref<Material>> materials();
    void SetMaterials(std::vector<Ref<Material>> materials);

    // World-space box; the kinds compute it from their geometry (a zero box at the position by default).
    virtual Bounds bounds() const;

    // Drawing order of 2D and transparent things.
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    bool castShadows() const { return castShadows_; }
    void SetCastShadows(bool cast) { castShadows_ = cast; }
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    Renderer() = default;
    void OnDestroy() override;
    // The world box around a local box carried by the matrix.
    static Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local);

private:
    // The slot's own copy, made on first need.
    Ref<Material> OwnMaterialAt(size_t slot);
    void Own(const Ref<Material>& material);

    bool enabled_ = true;
    std::vector<Ref<Material>> materials_;
    // Materials this renderer treats as its own (copies it made and materials assigned through SetMaterial).
    std::vector<Ref<Material>> owned_;
    // The copies it made, which die with it.
    std::vector<Ref<Material>> copies_;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool castShadows_ = true;
    bool receiveShadows_ = true;
};

}  // namespace engine
