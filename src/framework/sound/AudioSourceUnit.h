#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/Prelude.h"
#include "framework/sound/PlaybackSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/routines/Routine.h"

namespace game {

// One pooled audio source. Busy from Play until its clip ends or its stop has finished, and while paused.
class AudioSourceUnit : public Behaviour {
    ENGINE_TYPE(AudioSourceUnit, Behaviour)

public:
    // Frames of a stop with the fade: each lowers the volume by a fifth of the volume the stop began with.
    static constexpr int FadeFrames = 5;

    bool IsPlaying() const { return audioSource && audioSource->isPlaying(); }
    bool IsFree() const { return !IsPlaying() && !IsStopping() && !_isPaused; }
    bool IsStopping() const;
    // The source's clip name; empty without one.
    std::string Name() const;
    Ref<engine::AudioSource> AudioSource() const { return audioSource; }
    // Changes at every Play: whoever took the unit keeps the token, and the unit is still theirs while it matches.
    uint64_t OwnerToken() const { return _ownerToken; }

    void Play(Ref<engine::AudioClip> clip, std::optional<PlaybackSettings> settings = std::nullopt);
    void PlayOneShot(Ref<engine::AudioClip> clip);
    // Nothing while a stop runs. With isSafe the volume fades out over FadeFrames frames first (whatever the time
    // scale); then the source stops, its volume is put back and the on-stopped action runs once.
    void Stop(bool isSafe);
    void SetOnStopped(std::function<void()> act) { _onStopped = std::move(act); }
    // A free unit is not paused; a paused one is never free, so it is not reused while paused.
    void Pause();
    void Resume();

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::AudioSource> audioSource;

private:
    engine::Routine StopRoutine(bool isSafe);

    engine::RoutineHandle _routine;
    std::function<void()> _onStopped;
    bool _isPaused = false;
    uint64_t _ownerToken = 0;
};

}  // namespace game
