#pragma once

#include "framework/Prelude.h"
#include "platform/audio/AudioSource.h"

namespace game {

// How a clip is played: its volume (0..1) and whether it loops.
struct PlaybackSettings {
    float _volume = 1;
    bool _loop = false;

    PlaybackSettings() = default;
    PlaybackSettings(bool loop, float volume) : _volume(volume), _loop(loop) {}

    static const PlaybackSettings Default;
    static const PlaybackSettings DefaultLoop;

    // A volume outside [0, 1] (from data or a caller) is logged and clamped by the source.
    void ApplySettings(engine::AudioSource& source) const;

    void VisitFields(FieldVisitor& v) {
        v("_volume", _volume);
        v("_loop", _loop);
    }
};

}  // namespace game
