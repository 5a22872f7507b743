/*
 * Manages material slots, ownership of material copies and the world box. Reading through
 * material() or materials() goes to OwnMaterialAt, which swaps a shared asset in a slot for a copy
 * and records it in both owned_ and copies_. Assigning through SetMaterial or SetMaterials records
 * in owned_ alone, so later reads return those materials uncopied and OnDestroy destroys only what
 * is in copies_.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace engine {

void Renderer::SetEnabled(bool enabled) {
    // The scene hears of real changes only, and enabled() already returns the new value by then.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine::Instance().scene().SetEnabled(*this, enabled);
}

Ref<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (materials_.empty()) materials_.resize(1);
    materials_.front() = std::move(material);
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    materials_ = std::move(materials);
}

Ref<Material> Renderer::OwnMaterialAt(size_t slot) {
    Ref<Material> shared = materials_[slot];
    if (!shared) return nullptr;
    // Two slots that share one asset get two separate copies, because copying does not put the
    // asset itself into owned_.
    if (std::find(owned_.begin(), owned_.end(), shared) != owned_.end()) return shared;
    Ref<Material> copy = shared->Copy();
    materials_[slot] = copy;
    Own(copy);
    std::erase_if(copies_, [](const Ref<Material>& m) { return !m; });
    copies_.push_back(copy);
    return copy;
}

Ref<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    return OwnMaterialAt(0);
}

void Renderer::Own(const Ref<Material>& material) {
    // Faces swap materials on every hit: keep the list to the living, distinct ones.
    std::erase_if(owned_, [](const Ref<Material>& m) { return !m; });
    if (material && std::find(owned_.begin(), owned_.end(), material) == owned_.end()) owned_.push_back(material);
}

void Renderer::SetMaterial(Ref<Material> material) {
    // Recorded before the move below empties the parameter.
    Own(material);
    SetSharedMaterial(std::move(material));
}

std::vector<Ref<Material>> Renderer::materials() {
    // Replaces the slots in place; the returned list is a copy, so changing it does not change the
    // renderer's slots.
    for (size_t i = 0; i < materials_.size(); ++i) OwnMaterialAt(i);
    return materials_;
}

void Renderer::SetMaterials(std::vector<Ref<Material>> materials) {
    for (const auto& m : materials) Own(m);
    materials_ = std::move(materials);
}

Bounds Renderer::bounds() const {
    return Bounds(transform().position(), Vector3::zero());
}

Bounds Renderer::TransformBounds(const Matrix4x4& localToWorld, const Bounds& local) {
    const Vector3 center = localToWorld.MultiplyPoint3x4(local.center);
    // Each world axis gathers the absolute contributions of the three local half-axes.
    const Vector3 ax = localToWorld.MultiplyVector({local.extents.x, 0, 0});
    const Vector3 ay = localToWorld.MultiplyVector({0, local.extents.y, 0});
    const Vector3 az = localToWorld.MultiplyVector({0, 0, local.extents.z});
    Bounds world;
    world.center = center;
    // Absolute values keep opposite signs from cancelling. A quarter turn about z maps local
    // extents (1, 2, 3) to ax (0, 1, 0), ay (-2, 0, 0) and az (0, 0, 3), giving (2, 1, 3).
    world.extents = {std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                     std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                     std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    return world;
}

void Renderer::OnDestroy() {
    // owned_ may also hold materials a caller assigned, so it is only cleared.
    for (const auto& copy : copies_) Destroy(copy);
    copies_.clear();
    owned_.clear();
}

void Renderer::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor("enabled", enabled_);
    visitor("materials", materials_);
    visitor("sortingLayerName", sortingLayerName_);
    visitor("sortingOrder", sortingOrder_);
    visitor("castShadows", castShadows_);
    visitor("receiveShadows", receiveShadows_);
}

}  // namespace engine
