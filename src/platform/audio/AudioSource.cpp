/*
 * Computes playback from a clock on demand. PlaybackNow turns unscaled real time into playback
 * seconds; the main clip is kept as its start on that clock and each one-shot as its end. The
 * methods that change pitch or pause call Rebase first, so the time already passed is counted at
 * the old rate.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

constexpr float kMaxPitch = 3;
// A clip counts as ended within this of its length, as the engine's time waits do, so sums of frame deltas that
// fall a rounding short of it do not cost a frame.
constexpr double kEndTolerance = 1e-6;

float Clamped(float value, float low, float high, float ifNaN) {
    // std::clamp would return a NaN unchanged, because NaN compares false with both bounds.
    return std::isnan(value) ? ifNaN : std::clamp(value, low, high);
}

// No clip, a negative length and a NaN length all count as 0.
double Length(const Ref<AudioClip>& clip) { return clip ? std::max(0.0f, clip->length()) : 0.0; }

}  // namespace

void AudioSource::SetClip(Ref<AudioClip> clip) {
    clip_ = std::move(clip);
    playing_ = false;
}

void AudioSource::SetVolume(float volume) { volume_ = Clamped(volume, 0, 1, 0); }

void AudioSource::SetLoop(bool loop) {
    if (loop_ && !loop && MainPlaying()) {
        // A loop's elapsed time may span many passes, so the start moves to that of the current
        // pass: with length 2 and 5 seconds elapsed, 1 second has been played and 1 is left.
        // MainPlaying has ruled out a zero length for fmod.
        const double length = Length(clip_);
        clipStart_ = PlaybackNow() - std::fmod(ClipElapsed(), length);
    }
    loop_ = loop;
}

void AudioSource::SetPitch(float pitch) {
    // Must come before the new pitch: 4 seconds at pitch 1, then 3 at pitch 2, make 4 + 6 = 10,
    // where one rate for all would give 14.
    Rebase();
    pitch_ = Clamped(pitch, -kMaxPitch, kMaxPitch, 1);
}

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = Clamped(blend, 0, 1, 0); }

void AudioSource::Play() {
    // Must come before paused_ is cleared, or the real time spent paused would count as playback.
    // It also leaves playbackBase_ at the current moment, which becomes the clip's start.
    Rebase();
    paused_ = false;
    playing_ = clip_ != nullptr;
    clipStart_ = playbackBase_;
}

void AudioSource::Stop() {
    Rebase();
    playing_ = false;
    paused_ = false;
    oneShotEnds_.clear();
}

void AudioSource::Pause() {
    // Banks the playback so far, since PlaybackNow returns just the base while paused.
    Rebase();
    paused_ = true;
}

void AudioSource::UnPause() {
    Rebase();
    paused_ = false;
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float /*volumeScale: nothing is heard headless*/) {
    if (!clip) return;
    const double now = PlaybackNow();
    // Ended one-shots are dropped here, so repeated calls do not grow the list without end.
    std::erase_if(oneShotEnds_, [now](double end) { return end - kEndTolerance <= now; });
    oneShotEnds_.push_back(now + Length(clip));
}

bool AudioSource::MainPlaying() const {
    if (!playing_) return false;
    const double length = Length(clip_);
    return (loop_ && length > 0) || ClipElapsed() < length - kEndTolerance;
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    if (MainPlaying()) return true;
    const double now = PlaybackNow();
    return std::ranges::any_of(oneShotEnds_, [now](double end) { return end - kEndTolerance > now; });
}

float AudioSource::time() const {
    if (!playing_) return 0;
    const double length = Length(clip_);
    if (length <= 0) return 0;
    const double elapsed = ClipElapsed();
    return static_cast<float>(loop_ ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

double AudioSource::PlaybackNow() const {
    if (paused_) return playbackBase_;
    return playbackBase_ + (Time::unscaledTimeAsDouble() - baseRealTime_) * std::fabs(pitch_);
}

void AudioSource::Rebase() {
    playbackBase_ = PlaybackNow();
    baseRealTime_ = Time::unscaledTimeAsDouble();
}

void AudioSource::AfterFieldsWritten() {
    struct Range {
        const char* field;
        float& value;
        float low, high, ifNaN;
    };
    // Field writes bypass the setters, so the same ranges are applied here.
    for (const Range& range : {Range{"volume", volume_, 0, 1, 0}, Range{"pitch", pitch_, -kMaxPitch, kMaxPitch, 1},
                               Range{"spatialBlend", spatialBlend_, 0, 1, 0}}) {
        const float clamped = Clamped(range.value, range.low, range.high, range.ifNaN);
        if (clamped == range.value) continue;  // NaN never equals itself, so it is reported too
        Debug::LogError(fmt::format("AudioSource on '{}': field '{}': {} is outside [{}, {}]; clamped",
                                    sceneObject().name(), range.field, range.value, range.low, range.high));
        range.value = clamped;
    }
}

void AudioSource::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    visitor("clip", clip_);
    visitor("volume", volume_);
    visitor("loop", loop_);
    visitor("pitch", pitch_);
    visitor("spatialBlend", spatialBlend_);
    visitor("outputAudioMixerGroup", output_);
}

}  // namespace engine
