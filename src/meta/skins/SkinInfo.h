#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "gameplay/weapons/WeaponInfo.h"
#include "meta/skins/SkinType.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace game {

// A skin's look, authored inside its asset. The appliers act on the kinds they know (dynamic type) and ignore the
// others.
struct SkinInfo {
    virtual ~SkinInfo() = default;
    void VisitFields(FieldVisitor&) {}
};

// One dressed body slot of a renderer look.
struct RendererSkinElement {
    game::SkinType Type = game::SkinType::None;
    Ref<engine::Mesh> Mesh;
    std::vector<Ref<engine::Material>> Materials;
    // A skinned mesh whose bones the dressed part takes over.
    Ref<engine::SkinnedMeshRenderer> SkinnedMeshRenderer;
    bool Visibility = true;

    void VisitFields(FieldVisitor& v) {
        v("Type", Type);
        v("Mesh", Mesh);
        v("Materials", Materials);
        v("SkinnedMeshRenderer", SkinnedMeshRenderer);
        v("Visibility", Visibility);
    }
};

struct RendererSkinInfo : SkinInfo {
    std::vector<RendererSkinElement> SkinElements;

    void VisitFields(FieldVisitor& v) { v("SkinElements", SkinElements); }
};

// A character skin.
struct DefaultSkinInfo : RendererSkinInfo {};

// An object placed at a body slot's points.
struct ObjectSkinElement {
    game::SkinType Type = game::SkinType::None;
    Ref<SceneObject> SkinTemplate;

    void VisitFields(FieldVisitor& v) {
        v("Type", Type);
        v("SkinTemplate", SkinTemplate);
    }
};

struct ObjectSkinInfo : SkinInfo {
    std::vector<ObjectSkinElement> SkinElements;

    void VisitFields(FieldVisitor& v) { v("SkinElements", SkinElements); }
};

// A gun or sword skin: its catalogue row.
struct WeaponSkinInfo : SkinInfo {
    game::WeaponInfo WeaponInfo;

    void VisitFields(FieldVisitor& v) { v("WeaponInfo", WeaponInfo); }
};

}  // namespace game
