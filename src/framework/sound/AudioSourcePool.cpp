/*
 * Keeps one list of units for tracks and one for effects, and hands out the first free unit,
 * copying the template when none is free. A Kind bundles references to the members of one list, so
 * the same code serves both and writes straight into the pool. Initialize has to run before a
 * master volume is set, because it stores the mixer group through which SetMasterVolume reaches
 * the mixer. Units are given back by stopping them: there is no return call, and a stopped unit is
 * simply found free by the next search.
 */
#include "framework/sound/AudioSourcePool.h"

#include <cmath>

#include <fmt/format.h>

namespace game {

void AudioSourcePool::Initialize() {
    InitializeKind(Tracks(), audioTrackMixer, trackSourcesLimit, "trackSourcesLimit");
    InitializeKind(Effects(), sfxMixer, sfxSourcesLimit, "sfxSourcesLimit");
}

void AudioSourcePool::InitializeKind(Kind kind, const Ref<engine::AudioMixer>& mixer, int limit,
                                     const char* limitField) {
    const std::string where = fmt::format("AudioSourcePool on '{}'", sceneObject().name());
    // Emptied first, so that every failure below leaves no group, which SetMasterVolume reads as
    // nothing to set.
    kind.group = {};
    if (!mixer) {
        Debug::LogError(fmt::format("{}: field '{}': no mixer; its volume can't be set", where, kind.mixerField));
    } else {
        std::vector<engine::AudioMixerGroup> groups = mixer->FindMatchingGroups(ADDITIONAL_MIXER_GROUP_ID);
        float volume = 0;
        // The group is stored only when the volume parameter can be read as well, so a stored
        // group means that SetMasterVolume has a parameter to write. The value read into volume is
        // not used.
        if (groups.empty())
            Debug::LogError(fmt::format("{}: field '{}': mixer '{}' has no group \"{}\"; its volume can't be set",
                                        where, kind.mixerField, mixer->name(), ADDITIONAL_MIXER_GROUP_ID));
        else if (!mixer->GetFloat(MASTER_MIXER_GROUP_VOLUME_KEY, volume))
            Debug::LogError(fmt::format("{}: field '{}': mixer '{}' exposes no \"{}\"; its volume can't be set",
                                        where, kind.mixerField, mixer->name(), MASTER_MIXER_GROUP_VOLUME_KEY));
        else
            kind.group = groups.front();
    }
    if (!kind.unitTemplate) {
        Debug::LogError(fmt::format("{}: field '{}': no unit template; nothing of this kind plays", where,
                                    kind.unitField));
        return;
    }
    if (kind.unitTemplate->audioSource) kind.unitTemplate->audioSource->SetOutputAudioMixerGroup(kind.group);
    if (limit < 0) Debug::LogError(fmt::format("{}: field '{}': {} is negative; no unit is made at start", where,
                                               limitField, limit));
    // A limit of 0 makes one unit and 3 makes three. A limit of -2 stays -2, so the loop does not
    // run and the first request makes the first unit.
    const int count = limit == 0 ? 1 : limit;
    for (int i = 0; i < count; ++i) CreateUnit(kind);
}

// The Kind is a copy but its members are references, so the new unit lands in the pool's own list.
Ref<AudioSourceUnit> AudioSourcePool::CreateUnit(Kind kind) {
    if (!kind.unitTemplate) return nullptr;
    Ref<AudioSourceUnit> unit = Instantiate(*kind.unitTemplate, &transform());
    if (unit->audioSource) unit->audioSource->SetOutputAudioMixerGroup(kind.group);
    kind.units.push_back(unit);
    return unit;
}

Ref<AudioSourceUnit> AudioSourcePool::FreeUnit(Kind kind) {
    // The search starts at the front, so an idle first track unit, the one TrackUnitFirst returns,
    // can be handed out here too.
    for (const Ref<AudioSourceUnit>& unit : kind.units)
        if (unit && unit->IsFree()) return unit;
    return CreateUnit(kind);
}

Ref<AudioSourceUnit> AudioSourcePool::TrackUnit() { return FreeUnit(Tracks()); }

Ref<AudioSourceUnit> AudioSourcePool::SxfUnit() { return FreeUnit(Effects()); }

Ref<AudioSourceUnit> AudioSourcePool::TrackUnitFirst() {
    // The front unit is returned even while it is busy; the caller has to deal with what it is
    // playing.
    return _trackUnits.empty() ? CreateUnit(Tracks()) : _trackUnits.front();
}

void AudioSourcePool::Release(const std::vector<Ref<AudioSourceUnit>>& units, const std::string& clipName,
                              bool isSafe) {
    for (const Ref<AudioSourceUnit>& unit : units) {
        // Units already stopping are passed over, so with two units playing the same clip a second
        // call reaches the second unit while the first still fades.
        if (unit && unit->Name() == clipName && unit->IsPlaying() && !unit->IsStopping()) {
            unit->Stop(isSafe);
            return;
        }
    }
}

void AudioSourcePool::ReleaseTrackUnit(const std::string& clipName, bool isSafe) {
    Release(_trackUnits, clipName, isSafe);
}

void AudioSourcePool::ReleaseSfxUnit(const std::string& clipName, bool isSafe) {
    Release(_sfxUnits, clipName, isSafe);
}

void AudioSourcePool::ReleaseSfxUnit(const Ref<AudioSourceUnit>& unit, bool isSafe) {
    if (unit) unit->Stop(isSafe);
}

void AudioSourcePool::ReleaseAllUnitsFor(ClipType clipType) {
    const std::vector<Ref<AudioSourceUnit>>* units = clipType == ClipType::AudioTrack ? &_trackUnits
                                                     : clipType == ClipType::Sfx      ? &_sfxUnits
                                                                                      : nullptr;
    // A value that is neither of the two types stops nothing.
    if (!units) return;
    // Idle units are stopped as well, and count as busy until their stop has finished.
    for (const Ref<AudioSourceUnit>& unit : *units)
        if (unit) unit->Stop(true);
}

void AudioSourcePool::SetMasterVolume(const engine::AudioMixerGroup& group, float volume) {
    if (!group) return;  // logged at Initialize
    // NaN is caught apart, since a clamp built on comparisons can let it through. The lower bound
    // keeps log10 away from 0. A volume of 0.5 gives about -6 dB and 1 gives 0 dB.
    const float clamped = std::isnan(volume) ? 0.0001f : Mathf::Clamp(volume, 0.0001f, 1.0f);
    group.audioMixer->SetFloat(MASTER_MIXER_GROUP_VOLUME_KEY, 20.0f * std::log10(clamped));
}

void AudioSourcePool::SetAudioMasterVolume(float volume) { SetMasterVolume(_trackGroup, volume); }

void AudioSourcePool::SetSfxMasterVolume(float volume) { SetMasterVolume(_sfxGroup, volume); }

void AudioSourcePool::PauseAll() {
    for (const auto* units : {&_sfxUnits, &_trackUnits})
        for (const Ref<AudioSourceUnit>& unit : *units)
            if (unit) unit->Pause();
}

void AudioSourcePool::ResumeAll() {
    for (const auto* units : {&_sfxUnits, &_trackUnits})
        for (const Ref<AudioSourceUnit>& unit : *units)
            if (unit) unit->Resume();
}

void AudioSourcePool::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    // These names are the ones the error messages of InitializeKind quote, so a rename has to be
    // made in both places.
    v("trackSourcesLimit", trackSourcesLimit);
    v("sfxSourcesLimit", sfxSourcesLimit);
    v("trackUnit", trackUnit);
    v("sfxUnit", sfxUnit);
    v("audioTrackMixer", audioTrackMixer);
    v("sfxMixer", sfxMixer);
}

}  // namespace game
