#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Prelude.h"
#include "framework/sound/ClipType.h"
#include "platform/audio/AudioClip.h"

namespace game {

// The clips the sound manager can play, by name: music tracks and sound effects.
class SoundDatabase {
public:
    std::vector<Ref<engine::AudioClip>> audioTracks;
    std::vector<Ref<engine::AudioClip>> soundEffects;

    // Keys both lists by clip name (a later clip of a name replaces an earlier one). A missing clip or one whose
    // length is not above 0 is logged and left out, so asking for it reads as a missing sound.
    void Initialize();
    // None when the name is not in that type's list.
    Ref<engine::AudioClip> GetAudio(ClipType type, const std::string& name) const;

    void VisitFields(FieldVisitor& v) {
        v("audioTracks", audioTracks);
        v("soundEffects", soundEffects);
    }

private:
    using ClipsByName = std::unordered_map<std::string, Ref<engine::AudioClip>>;
    static ClipsByName ByName(const std::vector<Ref<engine::AudioClip>>& clips, const char* field);

    ClipsByName _tracks;
    ClipsByName _effects;
};

}  // namespace game
