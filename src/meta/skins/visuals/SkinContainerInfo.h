/*
 * Pairs a slot with the components that show it, with one struct for skinned parts and one for
 * plain meshes. Both start at slot None with no components assigned.
 */
#pragma once

#include "framework/Prelude.h"
#include "meta/skins/SkinType.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace game {

// A dressable skinned part of a character.
struct SkinContainerInfo {
    game::SkinType SkinType = game::SkinType::None;
    Ref<engine::SkinnedMeshRenderer> Renderer;

    void VisitFields(FieldVisitor& v) {
        v("SkinType", SkinType);
        v("Renderer", Renderer);
    }
};

// A dressable plain-mesh part.
struct MeshRendererSkinContainerInfo {
    game::SkinType SkinType = game::SkinType::None;
    Ref<engine::MeshRenderer> Renderer;
    // Needed because a plain renderer takes its mesh from a filter, whereas a skinned one holds it
    // itself.
    Ref<engine::MeshFilter> Filter;

    void VisitFields(FieldVisitor& v) {
        v("SkinType", SkinType);
        v("Renderer", Renderer);
        v("Filter", Filter);
    }
};

}  // namespace game
