/*
 * Turns the two clip lists into tables keyed by clip name, one for each type. Initialize has to
 * run before GetAudio can find anything, and a later change to the lists shows only after another
 * Initialize.
 */
#include "framework/sound/SoundDatabase.h"

#include <fmt/format.h>

namespace game {

void SoundDatabase::Initialize() {
    _tracks = ByName(audioTracks, "audioTracks");
    _effects = ByName(soundEffects, "soundEffects");
}

SoundDatabase::ClipsByName SoundDatabase::ByName(const std::vector<Ref<engine::AudioClip>>& clips,
                                                 const char* field) {
    ClipsByName byName;
    for (size_t i = 0; i < clips.size(); ++i) {
        const Ref<engine::AudioClip>& clip = clips[i];
        if (!clip) {
            Debug::LogError(fmt::format("SoundDatabase: field '{}' [{}]: no clip", field, i));
            continue;
        }
        // Negated so that a NaN length is left out as well.
        if (!(clip->length() > 0)) {
            Debug::LogError(fmt::format("AudioClip '{}': field 'length': {} is not above 0; the clip is left out",
                                        clip->name(), clip->length()));
            continue;
        }
        byName[clip->name()] = clip;
    }
    return byName;
}

Ref<engine::AudioClip> SoundDatabase::GetAudio(ClipType type, const std::string& name) const {
    // A type other than Sfx is looked up among the tracks.
    const ClipsByName& clips = type == ClipType::Sfx ? _effects : _tracks;
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

}  // namespace game
