/*
 * Bundles one colour variant's type, colour, particles and materials as plain data that a
 * character holds by value and exposes read-only.
 */
#pragma once

#include "framework/Prelude.h"
#include "gameplay/characters/CharacterColorType.h"
#include "platform/render/Material.h"

namespace game {

// One colour variant of a character, with its particles and materials.
struct CharacterColorInfo {
    // A variant with no authored type counts as Orange.
    CharacterColorType Type = CharacterColorType::Orange;
    engine::Color Color;
    Ref<ParticleSystem> SliceParticle;
    Ref<ParticleSystem> SplatParticle;
    Ref<ParticleSystem> KillExplosionParticle;
    Ref<ParticleSystem> CameraSplatParticle;
    Ref<ParticleSystem> StepParticle;
    Ref<engine::Material> MainMaterial;
    Ref<engine::Material> SliceDeathMaterial;

    // Hands each field to the visitor under its name; a field added above is not visited until it
    // is listed here too.
    void VisitFields(FieldVisitor& v) {
        v("Type", Type);
        v("Color", Color);
        v("SliceParticle", SliceParticle);
        v("SplatParticle", SplatParticle);
        v("KillExplosionParticle", KillExplosionParticle);
        v("CameraSplatParticle", CameraSplatParticle);
        v("StepParticle", StepParticle);
        v("MainMaterial", MainMaterial);
        v("SliceDeathMaterial", SliceDeathMaterial);
    }
};

}  // namespace game
