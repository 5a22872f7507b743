/*
 * Turns a clip name into a playing unit: the database finds the clip, the pool supplies a unit and
 * the unit plays it. The two switches live in the save files and are applied as master volumes of
 * 1 or 0. The effects switch is also cached in isSfxEnabled, which PlaySfx tests, so the cache and
 * the store have to be changed together. Without a pool the play calls return none and the stop,
 * pause and volume calls do nothing.
 */
#include "framework/sound/SoundManager.h"

#include "platform/storage/SaveFiles.h"

namespace game {

void SoundManager::Initialize() {
    isSfxEnabled = IsSfxEnabledStorage();
    if (audioSourcePool)
        audioSourcePool->Initialize();
    else
        Debug::LogError("SoundManager on '" + sceneObject().name() + "': field 'audioSourcePool': none; no sound plays");
    soundDatabase.Initialize();
    // The volumes come after the pool's Initialize, because the pool ignores them until it has its
    // mixer groups.
    SetTracksVolume(IsAudioEnabled() ? 1.0f : 0.0f);
    SetSfxVolume(isSfxEnabled ? 1.0f : 0.0f);
}

Ref<AudioSourceUnit> SoundManager::PlaySfx(const std::string& clipName) {
    return PlaySfx(clipName, PlaybackSettings::Default);
}

Ref<AudioSourceUnit> SoundManager::PlaySfx(const std::string& clipName, const PlaybackSettings& settings) {
    if (!isSfxEnabled) return nullptr;
    return Play(clipName, ClipType::Sfx, settings);
}

Ref<AudioSourceUnit> SoundManager::Play(const std::string& clipName, ClipType type,
                                        std::optional<PlaybackSettings> settings) {
    if (IsEmptySound(clipName)) return nullptr;
    Ref<engine::AudioClip> clip = soundDatabase.GetAudio(type, clipName);
    if (!clip) {
        Debug::LogError("Missing sound " + clipName);
        return nullptr;
    }
    if (!audioSourcePool) return nullptr;
    // The pool makes a new unit when all are busy, so none comes back here only when the template
    // is not set.
    Ref<AudioSourceUnit> unit = type == ClipType::Sfx ? audioSourcePool->SxfUnit() : audioSourcePool->TrackUnit();
    if (unit) unit->Play(clip, settings);
    return unit;
}

Ref<AudioSourceUnit> SoundManager::PlayMainAudio(const std::string& clipName,
                                                 std::optional<PlaybackSettings> settings) {
    if (IsEmptySound(clipName) || !audioSourcePool) return nullptr;
    Ref<engine::AudioClip> clip = soundDatabase.GetAudio(ClipType::AudioTrack, clipName);
    if (!clip) Debug::LogError("Missing sound " + clipName);
    Ref<AudioSourceUnit> unit = audioSourcePool->TrackUnitFirst();
    // A missing clip leaves the current main track playing and still returns its unit.
    if (!unit || !clip) return unit;
    // A unit still fading out would stop a track started on it now at the fade's end: queue behind the fade too.
    if (unit->IsPlaying() || unit->IsStopping()) {
        unit->Stop(true);
        // While a fade runs, Stop does nothing and this replaces the waiting action, so of two
        // tracks asked for during one fade only the later one starts. Clip and settings are
        // captured by value because the action runs after this call has returned. Until then the
        // returned unit still has its old clip and owner token.
        unit->SetOnStopped([unit, clip, settings] {
            if (unit) unit->Play(clip, settings);
        });
    } else {
        unit->Play(clip, settings);
    }
    return unit;
}

Ref<AudioSourceUnit> SoundManager::PlayAudioInParallel(const std::string& clipName,
                                                       std::optional<PlaybackSettings> settings) {
    if (IsEmptySound(clipName) || !audioSourcePool) return nullptr;
    // A unit already playing this track is cut without a fade, so the track starts over instead of
    // sounding twice, and the freed unit can be taken again at once.
    audioSourcePool->ReleaseTrackUnit(clipName, false);
    return Play(clipName, ClipType::AudioTrack, settings);
}

void SoundManager::StopMainAudio() {
    if (!audioSourcePool) return;
    Ref<AudioSourceUnit> unit = audioSourcePool->TrackUnitFirst();
    if (!unit) return;
    // Cleared before Stop, which returns early when a fade is already running; clearing the action
    // is what keeps a waiting track from starting at that fade's end.
    unit->SetOnStopped(nullptr);
    unit->Stop(true);
}

void SoundManager::StopParallelAudio(const std::string& clipName) {
    if (IsEmptySound(clipName) || !audioSourcePool) return;
    audioSourcePool->ReleaseTrackUnit(clipName, true);
}

void SoundManager::StopEveryParallelAudio() {
    // This reaches the main track too, since its unit is in the same list.
    if (audioSourcePool) audioSourcePool->ReleaseAllUnitsFor(ClipType::AudioTrack);
}

void SoundManager::StopEveryControllableSfx() {
    if (audioSourcePool) audioSourcePool->ReleaseAllUnitsFor(ClipType::Sfx);
}

void SoundManager::StopControllableSfx(const std::string& clipName, bool isSafe) {
    if (IsEmptySound(clipName) || !audioSourcePool) return;
    audioSourcePool->ReleaseSfxUnit(clipName, isSafe);
}

void SoundManager::StopSfx(const Ref<AudioSourceUnit>& unit, bool isSafe) {
    if (audioSourcePool) audioSourcePool->ReleaseSfxUnit(unit, isSafe);
}

void SoundManager::SetTracksVolume(float volume) {
    if (audioSourcePool) audioSourcePool->SetAudioMasterVolume(volume);
}

void SoundManager::SetSfxVolume(float volume) {
    if (audioSourcePool) audioSourcePool->SetSfxMasterVolume(volume);
}

bool SoundManager::IsAudioEnabled() const { return engine::SaveFiles::Load(AudioEnabledKey, defaultTracksAvailability); }

// Changes the store alone; the mixer's volume follows in SwitchTracksAvailability or at the next
// Initialize.
void SoundManager::SetIsAudioEnabled(bool enabled) { engine::SaveFiles::Save(AudioEnabledKey, enabled); }

bool SoundManager::IsSfxEnabledStorage() const {
    return engine::SaveFiles::Load(SfxEnabledKey, defaultSoundsAvailability);
}

// Changes neither the cached switch nor the volume; SwitchSfxAvailability updates all three.
void SoundManager::SetIsSfxEnabledStorage(bool enabled) { engine::SaveFiles::Save(SfxEnabledKey, enabled); }

void SoundManager::SwitchTracksAvailability() {
    SetIsAudioEnabled(!IsAudioEnabled());
    // Read back from the store, so the volume follows what was really saved.
    SetTracksVolume(IsAudioEnabled() ? 1.0f : 0.0f);
}

void SoundManager::SwitchSfxAvailability() {
    // Flips the cached value, not the stored one, then reloads the cache from the store so that
    // both agree before the volume is set.
    SetIsSfxEnabledStorage(!isSfxEnabled);
    isSfxEnabled = IsSfxEnabledStorage();
    SetSfxVolume(isSfxEnabled ? 1.0f : 0.0f);
}

void SoundManager::PauseAll() {
    if (audioSourcePool) audioSourcePool->PauseAll();
}

void SoundManager::ResumeAll() {
    if (audioSourcePool) audioSourcePool->ResumeAll();
}

void SoundManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("soundDatabase", soundDatabase);
    v("audioSourcePool", audioSourcePool);
    v("defaultTracksAvailability", defaultTracksAvailability);
    v("defaultSoundsAvailability", defaultSoundsAvailability);
}

}  // namespace game
