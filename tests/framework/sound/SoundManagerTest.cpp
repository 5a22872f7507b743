/*
 * Checks how the sound manager hands out units, fades them and applies the saved switches and
 * volumes. Effects and tracks each have a pool of units; a unit is busy while it plays, fades out
 * or is paused, and is reused once it is free. One track unit is the main one, and a new main
 * track waits on it for the old one's fade. Tests call Build() first, then make their changes to
 * fields or content, and then call Manager(), which initializes it. Waits are counted in frames,
 * 60 to the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/sound/PlaySoundScript.h"
#include "framework/sound/SoundFixture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/storage/SaveFiles.h"

namespace game {
namespace {

using testing::SoundTest;

class SoundManagerTest : public SoundTest {
protected:
    // Frames from now until the unit is free again, at most limit.
    int FramesUntilFree(const Ref<AudioSourceUnit>& unit, int limit = 100) {
        // A unit that is already free gives 0, and a result equal to the limit means it was still
        // busy when the count stopped.
        int frames = 0;
        while (!unit->IsFree() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(SoundManagerTest, SwitchesGateEffectsAtTheSourceAndMusicThroughItsMixer) {
    // Saved before the manager is initialized, which is when the switches are read.
    engine::SaveFiles::Save("is_audio_enabled", false);
    engine::SaveFiles::Save("is_sfx_enabled", false);
    Build();
    EXPECT_EQ(Manager().PlaySfx("shot"), nullptr);
    EXPECT_EQ(Master(sfxMixer), -80);
    EXPECT_EQ(Master(trackMixer), -80);
    Ref<AudioSourceUnit> music = Manager().PlayMainAudio("theme");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsPlaying()) << "a switched-off mixer makes music silent; it still plays";

    // Both switches were saved as off, so one toggle turns each on. The value is also written to
    // storage: loading it with false as the fallback can give true only if it was saved.
    Manager().SwitchSfxAvailability();
    Manager().SwitchTracksAvailability();
    EXPECT_TRUE(Manager().IsSfxEnabled());
    EXPECT_TRUE(engine::SaveFiles::Load("is_sfx_enabled", false));
    EXPECT_TRUE(Manager().IsAudioEnabled());
    EXPECT_EQ(Master(sfxMixer), 0);
    EXPECT_EQ(Master(trackMixer), 0);
    Ref<AudioSourceUnit> shot = Manager().PlaySfx("shot");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->IsPlaying());
    EXPECT_EQ(shot->Name(), "shot");
}

TEST_F(SoundManagerTest, EmptyAndMissingNamesPlayNothing) {
    ExpectErrors();
    Build();
    EXPECT_EQ(Manager().PlaySfx(""), nullptr);
    EXPECT_EQ(Manager().PlayMainAudio(""), nullptr);
    EXPECT_EQ(Manager().PlayAudioInParallel(""), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << "an empty name is not an error";

    EXPECT_EQ(Manager().PlaySfx("thunder"), nullptr);
    EXPECT_EQ(Manager().Play("thunder", ClipType::AudioTrack), nullptr);
    // One error from each of the two calls above; unlike an empty name, an unknown one is logged.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Missing sound thunder"), 2u);
    // The main unit is returned even though nothing could be played on it, so callers can't take a
    // non-null result as proof of sound.
    Ref<AudioSourceUnit> main = Manager().PlayMainAudio("thunder");
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->IsPlaying());
    for (const Ref<AudioSourceUnit>& unit : pool->SfxUnits()) EXPECT_TRUE(unit->IsFree());
}

TEST_F(SoundManagerTest, PoolsGrowByOneUnitPerBusyRequestAndReuseUnitsFreedInRealTime) {
    Build();
    Ref<AudioSourceUnit> first = Manager().PlaySfx("shot");
    Ref<AudioSourceUnit> second = Manager().PlaySfx("shot");
    Ref<AudioSourceUnit> third = Manager().PlaySfx("shot");
    // The pool starts with one unit and gets one more for each of the two requests that find it
    // busy.
    EXPECT_EQ(pool->SfxUnits().size(), 3u);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(first->sceneObject().transform().parent(), &pool->transform());

    engine::Time::SetTimeScale(0);  // a frozen game does not hold its sounds
    // The shot lasts 0.5 s, which is 30 frames, and it ends on time although game time stands
    // still.
    EXPECT_EQ(FramesUntilFree(first), 30);
    // The first free unit in the list is taken, so the unit that was played first comes back and
    // the pool stays at three.
    EXPECT_EQ(Manager().PlaySfx("shot"), first);
    EXPECT_EQ(pool->SfxUnits().size(), 3u);
}

TEST_F(SoundManagerTest, LaterClipOfANameReplacesTheEarlier) {
    SoundManager& manager = Build();
    // Added between Build() and the first Manager() call, so it is in the list when the manager
    // collects clips by name. The 2 s clip then replaces the one of 0.5 s.
    manager.soundDatabase.soundEffects.push_back(Clip("shot", 2));
    Ref<AudioSourceUnit> unit = Manager().PlaySfx("shot");
    EXPECT_EQ(unit->AudioSource()->clip()->length(), 2);
}

TEST_F(SoundManagerTest, AFadedStopTakesFiveFramesAndPutsTheVolumeBack) {
    Build();
    for (float volume : {1.0f, 0.5f, 0.3f, 0.7f, 0.1f}) {
        Ref<AudioSourceUnit> unit = Manager().PlaySfx("shot", PlaybackSettings(true, volume));
        int stoppedCalls = 0;
        unit->SetOnStopped([&stoppedCalls] { ++stoppedCalls; });
        Manager().StopSfx(unit, true);
        // The first fifth is already taken off inside the stop call, before any frame has run.
        std::vector<float> volumes{unit->AudioSource()->volume()};
        unit->Stop(true);  // a second stop while one runs changes nothing
        int frames = 0;
        while (unit->IsStopping()) {
            Step();
            ++frames;
            volumes.push_back(unit->AudioSource()->volume());
        }
        EXPECT_EQ(frames, 5) << volume;
        EXPECT_FALSE(unit->IsPlaying());
        EXPECT_EQ(unit->AudioSource()->volume(), volume);
        EXPECT_EQ(stoppedCalls, 1);
        ASSERT_EQ(volumes.size(), 6u);
        // For a volume of 0.5 the samples are 0.4, 0.3, 0.2, 0.1 and 0. The sixth, taken after the
        // fifth frame, is the restored volume and is checked above, so it is left out here.
        for (int step = 0; step < 5; ++step) EXPECT_NEAR(volumes[step], volume * (4 - step) / 5, 1e-6f) << volume;
    }
}

TEST_F(SoundManagerTest, AStopWithoutTheFadeEndsAtOnceAndControllableStopsFindUnitsByName) {
    Build();
    Ref<AudioSourceUnit> loop = Manager().PlaySfx("shot", PlaybackSettings::DefaultLoop);
    // An empty name is not a wildcard, and a name that is not playing stops nothing, so the loop
    // goes on.
    Manager().StopControllableSfx("", false);
    Manager().StopControllableSfx("theme", false);
    EXPECT_TRUE(loop->IsPlaying());
    Manager().StopControllableSfx("shot", false);
    EXPECT_TRUE(loop->IsFree());
    // The volume is at its old value after an immediate stop too, ready for the next user of the
    // unit.
    EXPECT_EQ(loop->AudioSource()->volume(), 1);

    Ref<AudioSourceUnit> a = Manager().PlaySfx("shot", PlaybackSettings::DefaultLoop);
    Ref<AudioSourceUnit> b = Manager().PlaySfx("shot", PlaybackSettings::DefaultLoop);
    // Fades the units out, unlike the stop by name above that was told not to. Both need their
    // five frames before they are free.
    Manager().StopEveryControllableSfx();
    EXPECT_TRUE(a->IsStopping());
    EXPECT_TRUE(b->IsStopping());
    Step(5);
    EXPECT_TRUE(a->IsFree());
    EXPECT_TRUE(b->IsFree());
}

TEST_F(SoundManagerTest, ANewMainTrackWaitsForTheOldOnesFadeOnTheSameUnit) {
    Build();
    Ref<AudioSourceUnit> main = Manager().PlayMainAudio("theme", PlaybackSettings::DefaultLoop);
    // The same unit is returned at once, but it goes on fading out the old track. The new name
    // therefore appears only with the fifth frame.
    EXPECT_EQ(Manager().PlayMainAudio("battle"), main);
    EXPECT_EQ(main->Name(), "theme");
    Step(4);
    EXPECT_EQ(main->Name(), "theme");
    Step();
    EXPECT_EQ(main->Name(), "battle");
    EXPECT_TRUE(main->IsPlaying());
    // The new track has its own settings: it was asked for without a loop and must not take over
    // the loop of the one before. The volume is back at 1 after the fade.
    EXPECT_FALSE(main->AudioSource()->loop());
    EXPECT_EQ(main->AudioSource()->volume(), 1);
}

TEST_F(SoundManagerTest, StoppingTheMainTrackDuringACrossfadeCancelsTheQueuedTrack) {
    Build();
    Ref<AudioSourceUnit> main = Manager().PlayMainAudio("theme");
    Manager().PlayMainAudio("battle");
    Step(2);
    // Two of the five fade frames have passed and "battle" is waiting. The stop must drop it, or
    // it would start three frames later; ten frames are enough to see that.
    Manager().StopMainAudio();
    Step(10);
    EXPECT_FALSE(main->IsPlaying());
    EXPECT_TRUE(main->IsFree());

    // A track asked for while the main unit fades out, even one whose clip has ended, starts after the fade.
    Ref<engine::AudioClip> shortTheme = Clip("short", 0.02f);
    // The clip lasts 0.02 s, a little over one frame, so it ends during the fade. After two frames
    // the unit no longer plays but is still stopping, the state in which a check of IsPlaying()
    // alone would start the new track too early.
    main->Play(shortTheme);
    Manager().StopMainAudio();
    Step(2);
    ASSERT_FALSE(main->IsPlaying());
    ASSERT_TRUE(main->IsStopping());
    Manager().PlayMainAudio("battle");
    Step(5);
    EXPECT_EQ(main->Name(), "battle");
    EXPECT_TRUE(main->IsPlaying());
    // The rest of the old fade must not reach the new track and stop it.
    Step(10);
    EXPECT_TRUE(main->IsPlaying());
}

TEST_F(SoundManagerTest, ParallelTracksRestartTheirClipOnAnotherUnit) {
    Build();
    Ref<AudioSourceUnit> main = Manager().PlayMainAudio("theme");
    Ref<AudioSourceUnit> battle = Manager().PlayAudioInParallel("battle");
    EXPECT_NE(battle, main);
    // The clip is already playing in parallel, so its unit is stopped without a fade and is free
    // to be taken again at once. A faded stop would have kept it busy and made a third unit.
    Ref<AudioSourceUnit> again = Manager().PlayAudioInParallel("battle");
    EXPECT_TRUE(again->IsPlaying());
    EXPECT_EQ(pool->TrackUnits().size(), 2u) << "the old unit was stopped at once and taken again";
    Manager().StopParallelAudio("battle");
    Step(5);
    EXPECT_TRUE(again->IsFree());
    EXPECT_TRUE(main->IsPlaying());
    // This reaches the main track as well, although the stop by name above left it alone.
    Manager().StopEveryParallelAudio();
    Step(5);
    EXPECT_TRUE(main->IsFree());
}

TEST_F(SoundManagerTest, PauseAllHoldsBusyUnitsOnlyAndResumeAllReleasesThem) {
    Build();
    Ref<AudioSourceUnit> music = Manager().PlayMainAudio("theme");
    Ref<AudioSourceUnit> shot = Manager().PlaySfx("shot");
    // The only effect unit is busy with the shot, so this request adds a second one, which stays
    // free because nothing is played on it.
    Ref<AudioSourceUnit> idle = pool->SxfUnit();
    ASSERT_NE(idle, shot);
    Manager().PauseAll();
    EXPECT_TRUE(idle->IsFree());
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(shot->IsFree()) << "a paused unit is not handed out";
    // Two seconds, four times the length of the shot. Without the pause it would have ended and
    // its unit would be handed out next.
    Step(120);
    EXPECT_EQ(Manager().PlaySfx("shot"), idle);
    Manager().ResumeAll();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(shot->IsPlaying()) << "its clip kept its place while paused";
}

TEST_F(SoundManagerTest, MasterVolumeIsInDecibels) {
    Build();
    // Initializes the manager through the first Instance() read, before any volume is set.
    Manager().DummyCall();
    // The level is 20 * log10(volume): 0.5 gives about -6.02 and 0.1 gives -20. Since 0 has no
    // logarithm, the scale ends at -80, where negative values and NaN go too; values above 1 are
    // held at 0 decibels.
    const struct {
        float volume, decibels;
    } cases[] = {{1, 0}, {0.5f, -6.0206f}, {0.1f, -20}, {0, -80}, {2, 0}, {-1, -80},
                 {std::numeric_limits<float>::quiet_NaN(), -80}};
    for (const auto& c : cases) {
        Manager().SetTracksVolume(c.volume);
        Manager().SetSfxVolume(c.volume);
        EXPECT_NEAR(Master(trackMixer), c.decibels, 1e-3f) << c.volume;
        EXPECT_NEAR(Master(sfxMixer), c.decibels, 1e-3f) << c.volume;
    }
}

TEST_F(SoundManagerTest, BadContentIsReportedAndPlaysWhatItCan) {
    ExpectErrors();
    // A length of 0 and one of NaN are both refused, and the limit of -1 would ask for a negative
    // number of units.
    SoundManager& manager = Build({{"theme", 10}, {"silent", 0}, {"broken", std::numeric_limits<float>::quiet_NaN()}},
                                  -1);
    // Three clips are in the list already, so this empty entry has index 3, the number expected in
    // the message.
    manager.soundDatabase.soundEffects.push_back(nullptr);
    // Put in place before initialization, which checks the mixers. The fixture's own trackMixer
    // and sfxMixer still refer to the ones from Build().
    pool->audioTrackMixer = Mixer("NoGroup", false, true);
    pool->sfxMixer = Mixer("NoMaster", true, false);
    Manager().DummyCall();
    EXPECT_TRUE(log.Contains("field 'audioTrackMixer': mixer 'NoGroup' has no group \"Additional\""));
    EXPECT_TRUE(log.Contains("field 'sfxMixer': mixer 'NoMaster' exposes no \"Master\""));
    EXPECT_TRUE(log.Contains("field 'trackSourcesLimit': -1 is negative"));
    EXPECT_TRUE(log.Contains("AudioClip 'silent': field 'length'"));
    EXPECT_TRUE(log.Contains("AudioClip 'broken': field 'length'"));
    EXPECT_TRUE(log.Contains("field 'soundEffects' [3]: no clip"));
    EXPECT_TRUE(pool->TrackUnits().empty());

    Ref<AudioSourceUnit> main = Manager().PlayMainAudio("theme");
    ASSERT_TRUE(main) << "the main track's unit is made on demand";
    EXPECT_TRUE(main->IsPlaying());
    // A clip with a bad length is left out of the lookup, so its name is as unknown as one that
    // never existed.
    EXPECT_EQ(Manager().PlaySfx("silent"), nullptr);
    EXPECT_TRUE(log.Contains("Missing sound silent"));
    // One of the two mixers has no "Master" to set, and the calls still have to return.
    Manager().SetSfxVolume(0);
    Manager().SetTracksVolume(0);

    // A volume above 1 is reported and lowered to 1, and the sound still plays.
    Ref<AudioSourceUnit> loud = Manager().PlaySfx("theme", PlaybackSettings(false, 1.5f));
    EXPECT_EQ(loud->AudioSource()->volume(), 1);
    EXPECT_TRUE(log.Contains("PlaybackSettings: field '_volume': 1.5 is outside [0, 1]; clamped"));
}

TEST_F(SoundManagerTest, ASavedSwitchOfTheWrongTypeReadsItsDefault) {
    ExpectErrors();
    engine::SaveFiles::Save("is_sfx_enabled", std::string("no"));
    engine::SaveFiles::Save("is_audio_enabled", 0.5f);
    Build();
    // Neither the text nor the fraction can be read as a switch, so both go back to on, and at
    // least one message is logged for each.
    EXPECT_TRUE(Manager().IsSfxEnabled());
    EXPECT_TRUE(Manager().IsAudioEnabled());
    EXPECT_GE(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 2u);
    EXPECT_TRUE(Manager().PlaySfx("shot"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The script plays its effect at every entry into its state, not while the state runs.
TEST_F(SoundManagerTest, PlaySoundScriptPlaysItsEffectOnEachEntryIntoItsState) {
    using namespace engine;
    Build();
    Ref<AnimationClip> clip = DataAsset::Create<AnimationClip>();
    clip->SetLength(1);
    Ref<PlaySoundScript> script = DataAsset::Create<PlaySoundScript>();
    script->_sound = "shot";
    Ref<AnimatorController> controller = DataAsset::Create<AnimatorController>();
    controller->parameters() = {{"Fire", AnimatorControllerParameterType::Trigger}};
    // Makes a state that runs the shared one-second clip and has a single way out.
    auto state = [&clip](const std::string& name, AnimatorStateTransition leave) {
        AnimatorState s;
        s.name = name;
        s.motion = clip;
        s.transitions = {std::move(leave)};
        return s;
    };
    // Idle leaves when the trigger is set, while the firing state leaves on exit time without a
    // condition. One trigger thus gives one full round.
    AnimatorStateTransition onFire;
    onFire.destination = "Fire";
    onFire.conditions = {{AnimatorConditionMode::If, "Fire", 0}};
    AnimatorStateTransition atEnd;
    atEnd.destination = "Idle";
    atEnd.hasExitTime = true;
    AnimatorState idle = state("Idle", onFire);
    AnimatorState fire = state("Fire", atEnd);
    // Must be set before the state goes into the layer, and the layer into the controller, because
    // each is copied by value there.
    fire.behaviours = {script};
    AnimatorControllerLayer layer;
    layer.states = {idle, fire};
    controller->layers() = {layer};
    Animator* animator = SceneObject::Create("Gun")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller.Get());
    Step(2);

    // Counts busy effect units whose clip is the shot. IsFree() is tested first, so the clip of an
    // unused unit is never read.
    auto playing = [this] {
        int count = 0;
        for (const Ref<AudioSourceUnit>& unit : pool->SfxUnits())
            if (!unit->IsFree() && unit->AudioSource()->clip()->name() == "shot") ++count;
        return count;
    };
    EXPECT_EQ(playing(), 0);
    animator->SetTrigger("Fire");
    Step();
    EXPECT_EQ(playing(), 1);
    // After 10 of its 30 frames the first shot is still playing, so a script that also fired while
    // the state runs would show up as more than one.
    Step(10);
    EXPECT_EQ(playing(), 1) << "one sound per entry";
    Step(60);  // back to Idle, the shot ended
    animator->SetTrigger("Fire");
    Step();
    // A second entry plays the effect again. The first shot ended long before, so the 1 counted
    // here is the new one.
    EXPECT_EQ(playing(), 1);
}

}  // namespace
}  // namespace game
