/*
 * Describes which body parts share one count of hits and what follows when it runs out;
 * PuppetController works on copies of these groups.
 */
#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "gameplay/characters/collisions/CollisionEntity.h"
#include "platform/puppet/Muscle.h"

namespace game {

enum class MuscleGroup : int { None = 0, Head = 1, Spine = 2, LeftArm = 3, RightArm = 4, LeftLeg = 5, RightLeg = 6 };

// Body parts that take a number of hits together before they are blown off.
struct RagdollMuscleGroup {
    MuscleGroup Group = MuscleGroup::None;
    std::vector<Ref<CollisionEntity>> Muscles;
    // Losing the group kills.
    bool IsKill = false;
    // Counted hits the group can take, one per hit whatever its force. At 0 or below, the first
    // hit takes the group out of play without blowing it off.
    int Health = 0;
    engine::MuscleRemoveMode MuscleRemoveModeOnKill = engine::MuscleRemoveMode::Sever;
    // Multiplies the push of each hit on the group.
    float CoefficientForce = 1;

    void VisitFields(FieldVisitor& v) {
        v("Group", Group);
        v("Muscles", Muscles);
        v("IsKill", IsKill);
        v("Health", Health);
        v("MuscleRemoveModeOnKill", MuscleRemoveModeOnKill);
        v("CoefficientForce", CoefficientForce);
    }
};

}  // namespace game

template <>
struct engine::EnumNames<game::MuscleGroup> {
    // The values must match the enumerators, since names are looked up by number.
    static constexpr EnumValue values[] = {{"None", 0},     {"Head", 1},    {"Spine", 2},   {"LeftArm", 3},
                                           {"RightArm", 4}, {"LeftLeg", 5}, {"RightLeg", 6}};
};
