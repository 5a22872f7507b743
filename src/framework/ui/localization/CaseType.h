/*
 * Lists the letter cases a text can be shown in, Original leaving it as written.
 */
#pragma once

#include <cstdint>

#include "platform/core/Fields.h"

namespace game {

enum class CaseType : int16_t { Original = 0, Upper = 1, Lower = 2 };

}  // namespace game

template <>
struct engine::EnumNames<game::CaseType> {
    // These numbers repeat the enumerator values above, so the two lists must change together.
    static constexpr EnumValue values[] = {{"Original", 0}, {"Upper", 1}, {"Lower", 2}};
};
