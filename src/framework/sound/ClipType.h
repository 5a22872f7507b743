/*
 * Tells tracks from effects; the name table must repeat the enumerators and their numbers.
 */
#pragma once

#include "platform/core/Fields.h"

namespace game {

enum class ClipType {
    AudioTrack = 0,
    Sfx = 1,
};

}  // namespace game

template <>
struct engine::EnumNames<game::ClipType> {
    static constexpr EnumValue values[] = {{"AudioTrack", 0}, {"Sfx", 1}};
};
