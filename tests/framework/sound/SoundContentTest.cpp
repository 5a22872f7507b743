/*
 * Plays the sounds and haptics that ship with the game, loaded from its real content directory and
 * not from objects built by the test. A sound name in the settings without a matching clip, a
 * mixer without its group or a haptic loop that does not repeat fails here. The sound tests go
 * through the manager's first Instance() read, which loads and initializes it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/haptics/TapticManager.h"
#include "framework/haptics/TapticSettings.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundSettings.h"
#include "framework/sound/SoundFixture.h"
#include "platform/content/FileResources.h"
#include "platform/os/Vibrator.h"
#include "platform/storage/SaveFiles.h"

namespace game {
namespace {

// The game's own sound and haptics content.
class SoundContentTest : public testing::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Replaces the resources after the base set-up and before the first singleton read, so
        // each singleton finds the shipped files. GAME_CONTENT_DIR has to be defined by the build.
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
    }
};

TEST_F(SoundContentTest, TheMainTrackAndEverySettingsSoundPlay) {
    Ref<SoundManager> manager = SoundManager::Instance();
    ASSERT_TRUE(manager);
    // Guards the front() call in the next step, which is undefined on an empty list.
    ASSERT_FALSE(manager->SoundDatabase().audioTracks.empty());
    const std::string mainTrack = manager->SoundDatabase().audioTracks.front()->name();
    // Looped, so the track can still be playing after the 60 frames at the end, whatever its
    // length.
    Ref<AudioSourceUnit> music = manager->PlayMainAudio(mainTrack, PlaybackSettings::DefaultLoop);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->AudioSource()->outputAudioMixerGroup().name, "Additional");
    // 0 decibels is full volume; the switches are on when nothing has been saved.
    EXPECT_EQ(Master(manager->audioSourcePool->audioTrackMixer), 0);

    Ref<SoundSettings> sounds = SoundSettings::Instance();
    std::vector<std::string> names{sounds->WinSound, sounds->LoseSound, sounds->ExplosionSound(),
                                   sounds->PunchSoundOnKillingPlayer()};
    // The kill sounds are a list in the settings, so entries added there are checked without a
    // change here.
    names.insert(names.end(), sounds->_killSounds.begin(), sounds->_killSounds.end());
    for (const std::string& name : names) {
        Ref<AudioSourceUnit> unit = manager->PlaySfx(name);
        ASSERT_TRUE(unit) << name;
        EXPECT_TRUE(unit->IsPlaying()) << name;
    }
    Step(60);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SoundContentTest, WithTheSwitchesSavedOffMusicSitsAtMinus80DecibelsAndEffectsAreRefused) {
    // Both switches are saved before the first Instance() read, because the manager takes them
    // over when it is initialized.
    engine::SaveFiles::Save("is_audio_enabled", false);
    engine::SaveFiles::Save("is_sfx_enabled", false);
    Ref<SoundManager> manager = SoundManager::Instance();
    EXPECT_EQ(Master(manager->audioSourcePool->audioTrackMixer), -80);
    EXPECT_EQ(Master(manager->audioSourcePool->sfxMixer), -80);
    // A switched-off effect gets no unit at all, while music below still gets one and plays on
    // silently. It can then be heard again as soon as its switch goes on.
    EXPECT_EQ(manager->PlaySfx(SoundSettings::Instance()->WinSound), nullptr);
    Ref<AudioSourceUnit> music = manager->PlayMainAudio(manager->SoundDatabase().audioTracks.front()->name());
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SoundContentTest, EveryHapticLoopRunsAndEveryKindIsPlayable) {
    Ref<TapticSettings> settings = TapticSettings::Instance();
    for (const LoopImpactInfo& loop :
         {settings->WaterShootingFeedBack(), settings->BallWeaponShootingFeedBack(),
          settings->FlamethrowerShootingFeedBack(), settings->IcethrowerShootingFeedBack(),
          settings->UnicornShootingFeedBack()}) {
        // Cleared for each loop, so the count below belongs to this one alone.
        engine::Vibrator::ClearRecords();
        TapticManager::Instance().StartImpactLoop(loop);
        Step(60);
        TapticManager::Instance().StopImpactLoop(loop);
        // One second of running must give more than two vibrations, which a single impact would
        // not. The number in the message tells which kind of feedback failed.
        EXPECT_GT(engine::Vibrator::records().size(), 2u) << static_cast<int>(loop.ImpactFeedback);
    }
    engine::Vibrator::ClearRecords();
    TapticManager::Instance().Impact(settings->ExplodeObjectFeedBack());
    EXPECT_EQ(engine::Vibrator::records().size(), 1u);
}

}  // namespace
}  // namespace game
