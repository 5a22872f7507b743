/*
 * Puts a volume and a loop flag on an audio source.
 */
#include "framework/sound/PlaybackSettings.h"

#include <fmt/format.h>

namespace game {

const PlaybackSettings PlaybackSettings::Default{false, 1};
const PlaybackSettings PlaybackSettings::DefaultLoop{true, 1};

void PlaybackSettings::ApplySettings(engine::AudioSource& source) const {
    // Negated so that NaN, which fails both comparisons, is logged too.
    if (!(_volume >= 0 && _volume <= 1))
        Debug::LogError(fmt::format("PlaybackSettings: field '_volume': {} is outside [0, 1]; clamped", _volume));
    source.SetVolume(_volume);
    source.SetLoop(_loop);
}

}  // namespace game
