#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/sound/AudioSourceUnit.h"
#include "framework/sound/ClipType.h"
#include "platform/audio/AudioMixer.h"

namespace game {

// The music and effect units, copied from their templates under this object and routed to the "Additional" group
// of their mixer. Each pool grows by one unit whenever every unit is busy; units are never destroyed.
class AudioSourcePool : public Behaviour {
    ENGINE_TYPE(AudioSourcePool, Behaviour)

public:
    static constexpr const char* MASTER_MIXER_GROUP_ID = "Master";
    static constexpr const char* MASTER_MIXER_GROUP_VOLUME_KEY = "Master";
    static constexpr const char* MAIM_MIXER_GROUP_ID = "Main";
    static constexpr const char* ADDITIONAL_MIXER_GROUP_ID = "Additional";

    // Creates trackSourcesLimit and sfxSourcesLimit units (0 counts as 1, a negative limit creates none).
    void Initialize();

    // A free unit, a new one when every unit is busy; none only without a template.
    Ref<AudioSourceUnit> TrackUnit();
    Ref<AudioSourceUnit> SxfUnit();
    // The main track's unit: the first track unit, made when the pool has none.
    Ref<AudioSourceUnit> TrackUnitFirst();

    // Stop the first unit that plays a clip of that name and is not already stopping.
    void ReleaseTrackUnit(const std::string& clipName, bool isSafe);
    void ReleaseSfxUnit(const std::string& clipName, bool isSafe);
    void ReleaseSfxUnit(const Ref<AudioSourceUnit>& unit, bool isSafe);
    // Every unit of that pool, with the fade.
    void ReleaseAllUnitsFor(ClipType clipType);

    // The mixer's "Master" parameter in decibels: 20 log10 of the volume clamped to [0.0001, 1], so 0 gives -80 dB.
    void SetAudioMasterVolume(float volume);
    void SetSfxMasterVolume(float volume);

    // Effect units first, then track units; free units are skipped, and resuming touches only paused ones.
    void PauseAll();
    void ResumeAll();

    const std::vector<Ref<AudioSourceUnit>>& TrackUnits() const { return _trackUnits; }
    const std::vector<Ref<AudioSourceUnit>>& SfxUnits() const { return _sfxUnits; }

    void VisitFields(FieldVisitor& v) override;

    int trackSourcesLimit = 1;
    int sfxSourcesLimit = 1;
    Ref<AudioSourceUnit> trackUnit;
    Ref<AudioSourceUnit> sfxUnit;
    Ref<engine::AudioMixer> audioTrackMixer;
    Ref<engine::AudioMixer> sfxMixer;

private:
    struct Kind {
        const char* unitField;
        const char* mixerField;
        Ref<AudioSourceUnit>& unitTemplate;
        std::vector<Ref<AudioSourceUnit>>& units;
        engine::AudioMixerGroup& group;
    };
    Kind Tracks() { return {"trackUnit", "audioTrackMixer", trackUnit, _trackUnits, _trackGroup}; }
    Kind Effects() { return {"sfxUnit", "sfxMixer", sfxUnit, _sfxUnits, _sfxGroup}; }

    void InitializeKind(Kind kind, const Ref<engine::AudioMixer>& mixer, int limit, const char* limitField);
    Ref<AudioSourceUnit> CreateUnit(Kind kind);
    Ref<AudioSourceUnit> FreeUnit(Kind kind);
    static void Release(const std::vector<Ref<AudioSourceUnit>>& units, const std::string& clipName, bool isSafe);
    static void SetMasterVolume(const engine::AudioMixerGroup& group, float volume);

    std::vector<Ref<AudioSourceUnit>> _trackUnits;
    std::vector<Ref<AudioSourceUnit>> _sfxUnits;
    engine::AudioMixerGroup _trackGroup;
    engine::AudioMixerGroup _sfxGroup;
};

}  // namespace game
