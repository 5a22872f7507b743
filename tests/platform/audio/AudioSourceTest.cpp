/*
 * Steps an audio source through engine frames and checks when it falls silent, what its setters
 * let through and what loading it from content reports. The playback cases build a speaker with a
 * clip of a chosen length, start it and count frames of 1/60 s until isPlaying turns false, so a
 * duration is checked as a frame count. The last two cases leave the source aside: one checks a
 * mixer's group and parameter lookup, the other when a director's graph picks up changes made to
 * its timeline.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/PlayableDirector.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/Resources.h"
#include "platform/core/DataAsset.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class AudioSourceTest : public test::EngineTest {
protected:
    Ref<AudioClip> Clip(float length) {
        Ref<AudioClip> clip = DataAsset::Create<AudioClip>();
        clip->SetLength(length);
        return clip;
    }
    // The handle from Create is not kept here, so callers rely on the engine to keep the speaker
    // alive while they use the reference.
    AudioSource& Source(float length) {
        AudioSource* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(Clip(length));
        return *source;
    }
    // Frames of 1/60 s until the source stops playing, at most limit.
    int FramesUntilSilent(AudioSource& source, int limit = 1000) {
        // Returns 0 for a source that is already silent, and limit for one that never ends, so an
        // endless clip fails the comparison instead of hanging the run.
        int frames = 0;
        while (source.isPlaying() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

// Audio runs on the real clock: a time scale of 0 (a paused game) does not hold a clip back from its end.
TEST_F(AudioSourceTest, AClipEndsAfterItsLengthInRealTimeWhateverTheTimeScale) {
    for (float scale : {1.0f, 0.0f, 3.0f}) {
        FreshEngine();
        Time::SetTimeScale(scale);
        // Made after FreshEngine, so the source belongs to the engine that this pass steps.
        AudioSource& source = Source(0.5f);
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        // 0.5 s at 60 frames a second is 30 frames. On the scaled clock a scale of 3 would end
        // after 10 and a scale of 0 would run into the limit.
        EXPECT_EQ(FramesUntilSilent(source), 30) << "scale " << scale;
    }
}

TEST_F(AudioSourceTest, PitchSetsTheSpeedAndALoopPlaysOnUntilTurnedOff) {
    AudioSource& source = Source(1.0f);
    source.SetPitch(2);
    source.Play();
    // At pitch 2 the one-second clip lasts half a second.
    EXPECT_EQ(FramesUntilSilent(source), 30);

    source.SetPitch(1);
    source.SetLoop(true);
    source.Play();
    // 90 frames are 1.5 s: one full pass and half of the second, hence a time of 0.5 below.
    Step(90);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
    source.SetLoop(false);  // the current pass runs to its end
    EXPECT_EQ(FramesUntilSilent(source), 30);
}

TEST_F(AudioSourceTest, PausedReadsNotPlayingAndKeepsItsPlace) {
    AudioSource& source = Source(1.0f);
    source.Play();
    Step(30);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // Ten seconds, far longer than the clip, so a pause that let time run on would leave nothing
    // to resume.
    Step(600);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    // 30 of the 60 frames were played before the pause.
    EXPECT_EQ(FramesUntilSilent(source), 30);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopWithTheSource) {
    AudioSource& source = Source(0.25f);
    source.Play();
    source.PlayOneShot(Clip(1.0f));
    // The clip ends at frame 15, so at frame 30 the one-shot alone keeps the source playing.
    Step(30);
    EXPECT_TRUE(source.isPlaying()) << "the one-shot outlasts the clip";
    EXPECT_EQ(FramesUntilSilent(source), 30);

    source.PlayOneShot(Clip(1.0f));
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipOrWithAnEmptyOneNothingPlays) {
    AudioSource* bare = SceneObject::Create("Bare")->AddComponent<AudioSource>();
    bare->Play();
    EXPECT_FALSE(bare->isPlaying());
    AudioSource& empty = Source(0);
    // Advancing time can't carry a loop of length 0 through a pass, so Play has to leave it
    // silent.
    empty.SetLoop(true);
    empty.Play();
    EXPECT_FALSE(empty.isPlaying());
}

TEST_F(AudioSourceTest, SettingsAreClampedAndDisablingStops) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    AudioSource& source = Source(1.0f);
    // One given value goes to all three setters; the other columns are what each should then read.
    // NaN has no nearest bound, so it falls back to volume 0, pitch 1 and blend 0.
    struct Case {
        float given, volume, pitch, blend;
    } cases[] = {{1.5f, 1, 1.5f, 1}, {-4, 0, -3, 0}, {kNaN, 0, 1, 0}, {0.25f, 0.25f, 0.25f, 0.25f}};
    for (const Case& c : cases) {
        source.SetVolume(c.given);
        source.SetPitch(c.given);
        source.SetSpatialBlend(c.given);
        EXPECT_EQ(source.volume(), c.volume) << c.given;
        EXPECT_EQ(source.pitch(), c.pitch) << c.given;
        EXPECT_EQ(source.spatialBlend(), c.blend) << c.given;
    }
    source.SetPitch(1);
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OutOfRangeContentIsReportedByObjectAndFieldAndClamped) {
    ExpectErrors();
    MemoryResources resources;
    ContentLoader loader(resources);
    Ref<SceneObject> speaker = loader.LoadTemplate(
        R"({"components": [{"type": "AudioSource", "fields": {"volume": 1.5, "pitch": -7, "spatialBlend": 0.5}}]})",
        "Speaker.template", "Speaker");
    ASSERT_TRUE(speaker);
    const AudioSource* source = speaker->GetComponent<AudioSource>();
    EXPECT_EQ(source->volume(), 1);
    EXPECT_EQ(source->pitch(), -3);
    EXPECT_EQ(source->spatialBlend(), 0.5f);
    EXPECT_TRUE(log.Contains("AudioSource on 'Speaker': field 'volume': 1.5 is outside [0, 1]; clamped"));
    EXPECT_TRUE(log.Contains("field 'pitch': -7 is outside [-3, 3]; clamped"));
    // The blend of 0.5 is in range and adds no third error.
    EXPECT_EQ(log.Count(LogType::Error), 2u);
}

TEST_F(AudioSourceTest, MixerGroupsAreFoundByNameAndOnlyExposedParametersSet) {
    Ref<AudioMixer> mixer = DataAsset::Create<AudioMixer>();
    mixer->AddGroup("Master");
    mixer->AddGroup("Additional");
    mixer->ExposeParameter("Master", 0);

    std::vector<AudioMixerGroup> groups = mixer->FindMatchingGroups("Additional");
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].audioMixer, mixer);
    EXPECT_EQ(groups[0].name, "Additional");
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 2u);
    EXPECT_TRUE(mixer->FindMatchingGroups("Music").empty());

    // The parameter shares its name with a group, but it can be set because of ExposeParameter;
    // "Volume" was not exposed and is refused below.
    EXPECT_TRUE(mixer->SetFloat("Master", -80));
    float value = 0;
    EXPECT_TRUE(mixer->GetFloat("Master", value));
    EXPECT_EQ(value, -80);
    EXPECT_FALSE(mixer->SetFloat("Volume", 1));
    EXPECT_FALSE(mixer->GetFloat("Volume", value));
}

TEST_F(AudioSourceTest, ADirectorsGraphTakesTrackMutesOnlyWhenRebuiltAndStartsAgainAtZero) {
    Ref<TimelineAsset> timeline = DataAsset::Create<TimelineAsset>();
    timeline->GetOutputTracks() = {{"Music", TrackType::Audio, false}, {"Moves", TrackType::Animation, false}};
    PlayableDirector* director = SceneObject::Create("Cutscene")->AddComponent<PlayableDirector>();
    director->SetPlayableAsset(timeline);
    director->SetTime(2.5);

    // Changes the asset alone; the graph still holds the mutes it took when it was built.
    timeline->GetOutputTracks()[0].muted = true;
    EXPECT_FALSE(director->IsTrackMutedInGraph(0));
    EXPECT_EQ(director->time(), 2.5);
    // Reads the mutes again and sends the time from 2.5 back to 0.
    director->RebuildGraph();
    EXPECT_TRUE(director->IsTrackMutedInGraph(0));
    EXPECT_FALSE(director->IsTrackMutedInGraph(1));
    // An index past the two tracks reads as not muted.
    EXPECT_FALSE(director->IsTrackMutedInGraph(7));
    EXPECT_EQ(director->time(), 0);
}

}  // namespace
}  // namespace engine
