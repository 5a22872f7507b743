#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace engine {

// Plays clips. Headless nothing is heard, but playback keeps real time (frames only, whatever the time scale, at the
// speed of the pitch): isPlaying reads false once the clip's length has passed, and while paused. It is computed from
// the engine's real clock when read, so the source needs no per-frame call.
class AudioSource final : public Behaviour {
    ENGINE_TYPE(AudioSource, Behaviour)

public:
    Ref<AudioClip> clip() const { return clip_; }
    void SetClip(Ref<AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped to [0, 1]; NaN reads as 0.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    // Turning the loop off lets the current pass run to the clip's end.
    void SetLoop(bool loop);
    float pitch() const { return pitch_; }
    // Clamped to [-3, 3] (NaN reads as 1); the speed of playback is its size.
    void SetPitch(float pitch);
    float spatialBlend() const { return spatialBlend_; }
    // Clamped to [0, 1]: 0 is 2D, 1 fully 3D.
    void SetSpatialBlend(float blend);
    const AudioMixerGroup& outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(AudioMixerGroup group) { output_ = std::move(group); }

    // The clip from its start (unpaused); without a clip nothing plays.
    void Play();
    // Also ends the one-shots and the pause.
    void Stop();
    void Pause();
    void UnPause();
    // The clip once, over whatever the source plays; it pauses and stops with the source.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);

    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip (within the current pass of a loop).
    float time() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnDisable() override { Stop(); }
    void AfterFieldsWritten() override;

private:
    // Seconds of playback since the source was made: real time at the pitch's speed, standing still while paused.
    double PlaybackNow() const;
    void Rebase();
    double ClipElapsed() const { return PlaybackNow() - clipStart_; }
    bool MainPlaying() const;

    Ref<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    float pitch_ = 1;
    float spatialBlend_ = 0;
    AudioMixerGroup output_;

    bool playing_ = false;
    bool paused_ = false;
    double playbackBase_ = 0;
    double baseRealTime_ = 0;
    double clipStart_ = 0;
    std::vector<double> oneShotEnds_;
};

}  // namespace engine
