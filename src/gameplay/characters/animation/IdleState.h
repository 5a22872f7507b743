/*
 * Names the idles an enemy can start in, ties each to an animation clip, and gives the enum a
 * table of names and values.
 */
#pragma once

#include "framework/Prelude.h"
#include "platform/animation/AnimationClip.h"

namespace game {

// The idle an enemy stands in before its fight.
enum class IdleState : int {
    // The numbers repeat in the EnumNames table below, so a new idle needs both entries, with the
    // same value.
    None = 0,
    Dance = 1,
    Talk = 2,
    Animation1 = 3,
    Animation2 = 4,
    Animation3 = 5,
    Animation4 = 6,
    Animation5 = 7,
};

// The clip of one idle.
struct IdleInfo {
    game::IdleState IdleState = game::IdleState::None;
    Ref<engine::AnimationClip> Animation;

    void VisitFields(FieldVisitor& v) {
        v("IdleState", IdleState);
        v("Animation", Animation);
    }
};

}  // namespace game

// Pairs each enumerator's name with its number; the two must stay in step with the enum above.
template <>
struct engine::EnumNames<game::IdleState> {
    static constexpr EnumValue values[] = {{"None", 0},       {"Dance", 1},      {"Talk", 2},       {"Animation1", 3},
                                           {"Animation2", 4}, {"Animation3", 5}, {"Animation4", 6}, {"Animation5", 7}};
};
