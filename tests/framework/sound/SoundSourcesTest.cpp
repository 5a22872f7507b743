/*
 * Checks how sounds reach the pooled audio units: sources whose volume depends on distance,
 * buttons that click, timeline tracks that follow the sound switches, and the random choice of a
 * kill sound. The fixture builds three clips and a game container whose playable centre the tests
 * can move. A test plays something, advances frames with Step, then reads the result from the
 * units of the shared pool. Since frames drive fading, clip ends and releases, the number of steps
 * between two checks is part of what is tested.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/core/startup/GameContainer.h"
#include "framework/sound/Sound3dSfxSource.h"
#include "framework/sound/SoundButton.h"
#include "framework/sound/SoundFixture.h"
#include "framework/sound/SoundSettings.h"
#include "framework/sound/TimelineUtils.h"
#include "platform/input/InputInjector.h"
#include "platform/physics/SphereCollider.h"
#include "platform/storage/SaveFiles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

// The container of a game whose playable centre is a plain object.
class CentreGameContainer : public GameContainer {
    ENGINE_TYPE(CentreGameContainer, GameContainer)

public:
    Ref<Transform> PlayableGameCenterPoint() override { return centre; }
    // Empty until the fixture assigns it, right after the component is added.
    Ref<Transform> centre;
};

class SoundSourcesTest : public testing::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Lengths are in seconds. "shot" and "hit" run out within 31 frames, while "hum" outlasts
        // the few frames its tests step, so a "hum" that goes silent was stopped by code and did
        // not simply end.
        Build({{"shot", 0.5f}, {"hit", 0.5f}, {"hum", 10}});
        centre = &SceneObject::Create("Centre")->transform();
        // The container and the fixture share one transform, so a test that moves `centre` moves
        // the point from which the sources measure their distance.
        SceneObject::Create("GameContainer")->AddComponent<CentreGameContainer>()->centre = centre;
    }

    // A source at the origin with a sphere of radius 5 (x size 10) around it; started by one frame.
    Sound3dSfxSource& Source(std::vector<std::string> sounds, float radius = 5, bool loop = false) {
        Ref<SceneObject> object = SceneObject::Create("Source");
        Sound3dSfxSource* source = object->AddComponent<Sound3dSfxSource>();
        auto* collider = object->AddComponent<engine::SphereCollider>();
        collider->SetRadius(radius);
        collider->SetIsTrigger(true);
        // The fields are filled before the Step below, because the source starts in that frame and
        // reports a missing or zero-sized collider then.
        source->_sourceCollider = collider;
        source->_sounds = std::move(sounds);
        source->_loop = loop;
        Step();
        return *source;
    }

    Ref<Transform> centre;
};

TEST_F(SoundSourcesTest, VolumeFallsOffWithDistanceFromThePlayableCentre) {
    Sound3dSfxSource& source = Source({"hum"});
    // The volume is 1 - distance / radius, held at 0 from the rim outwards. With radius 5,
    // distance 2.5 gives 0.5 and 4 gives 0.2, while 7 would give -0.4 and is cut to 0.
    const struct { float distance, volume; } cases[] = {{0, 1}, {2.5f, 0.5f}, {4, 0.2f}, {5, 0}, {7, 0}};
    for (const auto& c : cases) {
        centre->SetPosition({c.distance, 0, 0});
        source.Play(true);
        EXPECT_NEAR(source.Volume(), c.volume, 1e-5f) << c.distance;
        // Being out of earshot is not the same as being stopped: at distances 5 and 7 the source
        // still plays, at volume 0.
        ASSERT_TRUE(source.IsPlaying());
    }
    // While it plays, the volume follows the centre every frame, and reaches its unit.
    Ref<AudioSourceUnit> unit = pool->SfxUnits().front();
    // The centre now moves along z instead of x, so the distance cannot come from one axis alone.
    // Distance 1 gives 0.8 and distance 3 gives 0.4, without another call to Play.
    for (float distance : {1.0f, 3.0f}) {
        centre->SetPosition({0, 0, distance});
        Step();
        EXPECT_NEAR(unit->AudioSource()->volume(), 1 - distance / 5, 1e-5f);
    }
}

TEST_F(SoundSourcesTest, PlayingAgainCutsTheOldSoundAndTheEndedClipFreesItsUnit) {
    Sound3dSfxSource& source = Source({"shot"});
    // Half the radius gives volume 0.5, so the full volume expected at the end can come only from
    // the release and not from the distance.
    centre->SetPosition({2.5f, 0, 0});
    source.Play(true);
    Ref<AudioSourceUnit> first = pool->SfxUnits().front();
    // The argument is the loop flag. The second call replaces a looping sound with a single run,
    // which is what lets the clip end by itself below.
    source.Play(false);
    EXPECT_EQ(pool->SfxUnits().size(), 1u) << "the old unit was released at once and taken again";
    EXPECT_FALSE(first->AudioSource()->loop());
    // The clip lasts 0.5 s, which is 30 frames at 60 a second; one more frame lets the source
    // notice the end and give its unit back.
    Step(31);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(first->IsFree());
    EXPECT_EQ(first->AudioSource()->volume(), 1) << "a released unit is handed back at full volume";
}

// The pool hands a freed unit to the next sound: the source that held it must leave it alone.
TEST_F(SoundSourcesTest, AUnitTakenByAnotherSoundIsNoLongerTheSourcesOwn) {
    Sound3dSfxSource& source = Source({"hum"});
    centre->SetPosition({2.5f, 0, 0});
    source.Play(true);
    // The sound is stopped behind the source's back, through the manager, so the source still has
    // to find out that its unit is gone.
    Manager().StopControllableSfx("hum", false);
    Ref<AudioSourceUnit> other = Manager().PlaySfx("hit", PlaybackSettings(true, 1));
    // The test means something only if "hit" received the very unit the source had used, hence the
    // hard assert.
    ASSERT_EQ(other, pool->SfxUnits().front());
    // These frames give the source the chance to write its distance volume, 0.5, into the unit if
    // it still took it for its own.
    Step(3);
    EXPECT_EQ(other->AudioSource()->volume(), 1);
    EXPECT_FALSE(source.IsPlaying());
    // Direct calls must not reach the unit either: its volume stays 1 rather than 0.1, and Stop
    // leaves "hit" running.
    source.SetVolume(0.1f);
    source.Stop();
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_EQ(other->AudioSource()->volume(), 1);
}

TEST_F(SoundSourcesTest, ALoopingSourceStartsAFrameAfterStartAndIsReleasedWhenDestroyed) {
    Sound3dSfxSource& source = Source({"hum"}, 5, true);
    // Source() has already stepped the frame in which the component starts. Looping playback
    // begins one frame later, so nothing is heard yet.
    EXPECT_FALSE(source.IsPlaying());
    Step();
    ASSERT_TRUE(source.IsPlaying());
    Ref<AudioSourceUnit> unit = pool->SfxUnits().front();
    EXPECT_TRUE(unit->AudioSource()->loop());
    // A looping sound has no end of its own, so the unit can become free here only because the
    // destroyed source releases it.
    Destroy(source.sceneObject());
    Step();
    EXPECT_TRUE(unit->IsFree());
}

TEST_F(SoundSourcesTest, NothingPlaysWithoutSoundsOrWithEffectsOffAndSoundsCanBeReplacedOrAdded) {
    Sound3dSfxSource& source = Source({});
    source.Play(false);
    EXPECT_FALSE(source.IsPlaying());
    // With false the names join the list: adding "shot" to nothing gives one entry, and adding an
    // empty list changes nothing. With true, further down, the new names take the place of the old
    // ones, so "shot" is gone.
    source.SetSounds({"shot"}, false);
    source.SetSounds({}, false);
    EXPECT_EQ(source._sounds, (std::vector<std::string>{"shot"}));
    source.SetSounds({"hit", "hum"}, true);
    EXPECT_EQ(source._sounds, (std::vector<std::string>{"hit", "hum"}));

    // The list holds two sounds by now, so the silence that follows comes from the effects switch
    // and not from a lack of sounds.
    Manager().SwitchSfxAvailability();
    source.Play(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourcesTest, ASourceWithoutAnAudibleSizeIsReportedAndSilent) {
    ExpectErrors();
    Sound3dSfxSource& flat = Source({"hum"}, 0);
    EXPECT_TRUE(log.Contains("field '_sourceCollider': its size is 0; the source stays silent"));
    // The centre has not been moved from the origin, a distance that gives full volume at radius
    // 5. A source of size 0 still counts as playing, but at volume 0.
    flat.Play(true);
    EXPECT_EQ(flat.Volume(), 0);
    EXPECT_TRUE(flat.IsPlaying());

    Sound3dSfxSource* bare = SceneObject::Create("Bare")->AddComponent<Sound3dSfxSource>();
    bare->_sounds = {"hum"};
    Step();
    EXPECT_TRUE(log.Contains("field '_sourceCollider': none"));
    bare->Play(true);
    EXPECT_EQ(bare->Volume(), 0);
}

TEST_F(SoundSourcesTest, TimelineAudioTracksAreMutedExactlyWhenTheirSwitchIsOff) {
    Ref<engine::TimelineAsset> timeline = DataAsset::Create<engine::TimelineAsset>();
    // The third track starts muted, so the first call must actively unmute it. The animation track
    // is the control: its flag must stay as it is whatever the switches say.
    timeline->GetOutputTracks() = {{"Music", engine::TrackType::Audio, false},
                                   {"Moves", engine::TrackType::Animation, false},
                                   {"Steps", engine::TrackType::Audio, true}};
    auto* director = SceneObject::Create("Cutscene")->AddComponent<engine::PlayableDirector>();
    director->SetPlayableAsset(timeline);
    director->SetTime(1.25);
    // A reference into the asset, so the checks below see later changes to the flags without
    // fetching the tracks again.
    auto& tracks = timeline->GetOutputTracks();

    TimelineUtils::SwitchEnablingLikeSfx(*director, false);
    EXPECT_FALSE(tracks[0].muted);
    EXPECT_FALSE(tracks[2].muted);
    Manager().SwitchSfxAvailability();
    // The last argument asks for a rebuild of the director's graph. With false the flag changes in
    // the asset, while the graph already made keeps the old state.
    TimelineUtils::SwitchEnablingLikeSfx(*director, false);
    EXPECT_TRUE(tracks[0].muted);
    EXPECT_FALSE(tracks[1].muted);
    EXPECT_FALSE(director->IsTrackMutedInGraph(0)) << "not rebuilt";

    engine::SaveFiles::Save("is_audio_enabled", true);
    // Effects are still switched off here, yet the tracks are unmuted: this variant follows the
    // music switch, which is separate from the effects switch.
    TimelineUtils::SwitchEnablingLikeAudio(*director, true);
    EXPECT_FALSE(tracks[0].muted);
    Manager().SwitchTracksAvailability();
    TimelineUtils::SwitchEnablingLikeAudio(*director, true);
    EXPECT_TRUE(director->IsTrackMutedInGraph(0));
    EXPECT_TRUE(director->IsTrackMutedInGraph(2));
    EXPECT_EQ(director->time(), 1.25) << "the rebuild keeps the director's time";
}

TEST_F(SoundSourcesTest, KillSoundIsARandomOneOfTheList) {
    Ref<SoundSettings> settings = DataAsset::Create<SoundSettings>();
    EXPECT_EQ(settings->KillSound(), "");
    settings->_killSounds = {"kill_1", "kill_2"};
    std::set<std::string> heard;
    // If both names are equally likely, 50 draws miss one of them with a chance of 2 / 2^50, so
    // the test does not fail by luck.
    for (int i = 0; i < 50; ++i) heard.insert(settings->KillSound());
    EXPECT_EQ(heard, (std::set<std::string>{"kill_1", "kill_2"}));
}

TEST_F(SoundSourcesTest, SoundButtonPlaysOneOfItsClickSoundsWhenPressed) {
    SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    // A press travels through the event system and the canvas's raycaster to the image's rect, so
    // the button needs this whole scene around it to be hit.
    Ref<SceneObject> object = SceneObject::Create("Button", &canvas->transform());
    object->AddComponent<engine::Image>();  // the default rect, at the screen's centre
    object->AddComponent<engine::Button>();
    SoundButton* button = object->AddComponent<SoundButton>();
    button->Create();
    button->Initialize(nullptr);
    button->Show();
    auto press = [this] {
        // Press and release fall in separate frames so that the input is seen first down and then
        // up, which makes a click.
        engine::InputInjector::Press(0, {540, 960});
        Step();
        engine::InputInjector::Release(0);
        Step();
    };
    auto playing = [this] {
        std::vector<std::string> names;
        // The pool keeps released units, so those that are not playing have to be left out.
        for (const Ref<AudioSourceUnit>& unit : pool->SfxUnits())
            if (unit->IsPlaying()) names.push_back(unit->AudioSource()->clip()->name());
        return names;
    };
    press();
    EXPECT_TRUE(playing().empty()) << "no click sounds: nothing plays";
    // The names are set after the button was initialized and shown, which shows that the list is
    // read at the press.
    button->_clickSounds = {"shot", "hit"};
    std::set<std::string> heard;
    for (int round = 0; round < 20; ++round) {
        press();
        const std::vector<std::string> names = playing();
        ASSERT_EQ(names.size(), 1u);
        heard.insert(names.front());
        // 60 frames are one second, longer than either 0.5 s clip, so the next round starts silent
        // and finds exactly one playing unit.
        Step(60);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"shot", "hit"}));
}

}  // namespace
}  // namespace game
