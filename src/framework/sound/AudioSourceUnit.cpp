/*
 * Plays clips on one audio source and ends them through a routine that can spread the stop over
 * several frames. The source's playing state, the stop routine's handle and the pause flag
 * together decide whether the unit is free. Play advances the owner token, which tells an earlier
 * holder that the unit has moved on.
 */
#include "framework/sound/AudioSourceUnit.h"

#include "platform/routines/RoutineScheduler.h"

namespace game {

bool AudioSourceUnit::IsStopping() const { return engine::Engine::Instance().routines().IsRunning(_routine); }

std::string AudioSourceUnit::Name() const {
    if (!audioSource || !audioSource->clip()) return {};
    return audioSource->clip()->name();
}

void AudioSourceUnit::Play(Ref<engine::AudioClip> clip, std::optional<PlaybackSettings> settings) {
    if (!audioSource) return;
    ++_ownerToken;
    if (audioSource->clip() != clip) audioSource->SetClip(clip);
    // Volume and loop are set at every Play, so a reused unit keeps neither from its last sound.
    settings.value_or(PlaybackSettings::Default).ApplySettings(*audioSource);
    audioSource->Play();
}

void AudioSourceUnit::PlayOneShot(Ref<engine::AudioClip> clip) {
    if (audioSource) audioSource->PlayOneShot(std::move(clip));
}

void AudioSourceUnit::Stop(bool isSafe) {
    if (IsStopping() || !audioSource) return;
    engine::RoutineHandle started = StartRoutine(StopRoutine(isSafe));
    // A stop without the fade has already finished inside StartRoutine.
    if (engine::Engine::Instance().routines().IsRunning(started)) _routine = started;
}

engine::Routine AudioSourceUnit::StopRoutine(bool isSafe) {
    const float startVolume = audioSource->volume();
    if (isSafe && startVolume > 0) {
        // Counted in whole steps: subtracting a fifth in floats can leave a remainder that costs a sixth frame.
        for (int step = 1; step <= FadeFrames; ++step) {
            // From a volume of 0.5 the steps set 0.4, 0.3, 0.2, 0.1 and 0, each held for a frame.
            audioSource->SetVolume(startVolume * static_cast<float>(FadeFrames - step) / FadeFrames);
            co_await engine::NextFrame();
        }
    }
    audioSource->Stop();
    // Restored only after the source has stopped, so the jump back is not heard.
    audioSource->SetVolume(startVolume);
    // The action is taken out and the handle cleared before the call, because the action may play
    // or stop this unit again or set a new action.
    std::function<void()> act = std::move(_onStopped);
    _onStopped = nullptr;
    _routine = {};
    if (act) act();
}

void AudioSourceUnit::Pause() {
    if (IsFree() || !audioSource) return;
    _isPaused = true;
    audioSource->Pause();
}

void AudioSourceUnit::Resume() {
    if (!_isPaused) return;
    _isPaused = false;
    if (audioSource) audioSource->UnPause();
}

void AudioSourceUnit::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("audioSource", audioSource);
}

}  // namespace game
