#pragma once

#include <optional>
#include <string>

#include "framework/core/singletons/SingletonComponent.h"
#include "framework/sound/AudioSourcePool.h"
#include "framework/sound/PlaybackSettings.h"
#include "framework/sound/SoundDatabase.h"

namespace game {

// Plays the database's clips by name on pooled units: the main track, tracks in parallel and sound effects. Music
// and effects each have a stored switch that acts through their mixer's master volume; effects are also refused at
// the source while switched off. An empty name plays nothing; a name the database lacks is logged.
class SoundManager : public SingletonComponent<SoundManager> {
    ENGINE_TYPE(SoundManager, SingletonComponent<SoundManager>)

public:
    static constexpr const char* AudioEnabledKey = "is_audio_enabled";
    static constexpr const char* SfxEnabledKey = "is_sfx_enabled";

    // Effects: none while they are switched off.
    Ref<AudioSourceUnit> PlaySfx(const std::string& clipName);
    Ref<AudioSourceUnit> PlaySfx(const std::string& clipName, const PlaybackSettings& settings);
    Ref<AudioSourceUnit> Play(const std::string& clipName, ClipType type,
                              std::optional<PlaybackSettings> settings = std::nullopt);

    // Music. The main track is the first track unit; a new main track waits for the old one's fade. The music
    // switch does not gate it: a switched-off mixer makes it silent.
    Ref<AudioSourceUnit> PlayMainAudio(const std::string& clipName,
                                       std::optional<PlaybackSettings> settings = std::nullopt);
    Ref<AudioSourceUnit> PlayAudioInParallel(const std::string& clipName,
                                             std::optional<PlaybackSettings> settings = std::nullopt);
    // Also cancels a main track still waiting for the old one's fade.
    void StopMainAudio();
    void StopParallelAudio(const std::string& clipName);
    void StopEveryParallelAudio();

    void StopEveryControllableSfx();
    void StopControllableSfx(const std::string& clipName, bool isSafe);
    void StopSfx(const Ref<AudioSourceUnit>& unit, bool isSafe);

    void SetTracksVolume(float volume);
    void SetSfxVolume(float volume);

    // Read from the store at every call.
    bool IsAudioEnabled() const;
    void SetIsAudioEnabled(bool enabled);
    // The cached switch.
    bool IsSfxEnabled() const { return isSfxEnabled; }
    bool IsSfxEnabledStorage() const;
    void SetIsSfxEnabledStorage(bool enabled);
    void SwitchTracksAvailability();
    void SwitchSfxAvailability();

    // Around an ad: every effect unit, then every track unit.
    void PauseAll();
    void ResumeAll();

    static bool IsEmptySound(const std::string& soundName) { return soundName.empty(); }
    const game::SoundDatabase& SoundDatabase() const { return soundDatabase; }

    void Initialize() override;
    void VisitFields(FieldVisitor& v) override;

    game::SoundDatabase soundDatabase;
    Ref<AudioSourcePool> audioSourcePool;
    bool defaultTracksAvailability = true;
    bool defaultSoundsAvailability = true;

private:
    bool isSfxEnabled = true;
};

}  // namespace game
