/*
 * Drives a camera rig frame by frame and checks where it stands, how fast it follows and when its
 * callbacks run. Each test builds a rig from a list of presets through the fixture, changes the
 * target, preset, size or time scale, then steps the engine and reads the result. Steps are 1/60
 * s, so frame counts below stand for durations. Much of the behaviour depends on which clock is in
 * use: following runs in real time, while switch completions wait in game time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/CameraTypes.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// The speeds a switch sets are the rig's own state; the tests read them here.
class ProbeRig : public CameraController {
    ENGINE_TYPE(ProbeRig, CameraController)

public:
    float FollowSpeed() const { return currentFollowSpeed; }
    float LookSpeed() const { return currentLookSpeed; }
};

// Records the rig's position in its LateUpdate; made before the rig, so it runs before the rig's LateUpdate.
class LateProbe : public Behaviour {
    ENGINE_TYPE(LateProbe, Behaviour)

public:
    Ref<Transform> watched;
    Vector3 seen;

protected:
    void LateUpdate() override {
        // The reference is empty until a test assigns it, and LateUpdate already runs before that.
        if (watched) seen = watched->position();
    }
};

CameraInfo Preset(const std::string& type, Vector3 offset, Vector3 angle = {}, float speed = 0, float duration = 0) {
    CameraInfo info;
    info.Type = type;
    info.PositionOffset = offset;
    info.Angle = angle;
    // One value serves both speeds, which lets tests compare the follow and look speeds against
    // the same number.
    info.FollowSpeed = speed;
    info.LookSpeed = speed;
    info.switchDuration = duration;
    return info;
}

bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    return Vector3::Distance(a, b) <= tolerance;
}

class CameraControllerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The target stands away from the world origin, so a rig placed at the bare offset would
        // not pass for one placed relative to its target.
        target = &SceneObject::Create("Target")->transform();
        target->SetPosition(Vector3(10, 0, 0));
    }

    // A rig built switched off, so it wakes with its fields set, as from content.
    Ref<ProbeRig> MakeRig(std::vector<CameraInfo> presets, const std::string& defaultType = CameraTypes::DefaultCamera,
                          bool withCamera = true) {
        Ref<SceneObject> object = SceneObject::Create("Rig");
        // Activation has to wait until the camera, presets and target are assigned, because the
        // rig picks its default preset as it wakes.
        object->SetActive(false);
        Ref<ProbeRig> rig = object->AddComponent<ProbeRig>();
        if (withCamera)
            rig->currentCamera = SceneObject::Create("Camera", &object->transform())->AddComponent<engine::Camera>();
        rig->cameraInfos = std::move(presets);
        rig->defaultCameraType = defaultType;
        rig->defaultTarget = target;
        // The rig wakes here and takes its place at once; callers may check its position without a
        // step.
        object->SetActive(true);
        return rig;
    }

    // Where the rig stands relative to its target.
    Vector3 Offset(const CameraController& rig) const { return rig.transform().position() - target->position(); }

    Ref<Transform> target;
};

TEST_F(CameraControllerTest, AtCreationTheRigTakesItsDefaultPresetAndStandsOnIt) {
    // The default preset is second in the list, so taking the first entry instead of matching the
    // type would fail.
    Ref<ProbeRig> rig = MakeRig({Preset("Other", {0, 1, 1}), Preset("Default", {0, 5, -10}, {20, 0, 0}, 3)});
    EXPECT_EQ(rig->CurrentCameraType(), "Default");
    EXPECT_TRUE(Near(Offset(*rig), Vector3(0, 5, -10)));
    EXPECT_TRUE(Near(rig->transform().eulerAngles(), Vector3(20, 0, 0)));
    EXPECT_EQ(rig->FollowSpeed(), 3);
}

TEST_F(CameraControllerTest, ANewTargetDoesNotMoveTheRigWhichThenFollowsItsMotion) {
    // A speed of 600 gives a follow factor of 600 / 60 = 10, above one, so the rig lands on its
    // goal in a single update.
    Ref<ProbeRig> rig = MakeRig({Preset("Default", {0, 5, -10}, {}, 600)});
    Step();
    const Vector3 before = rig->transform().position();
    Ref<Transform> other = &SceneObject::Create("Other")->transform();
    other->SetPosition(Vector3(50, 0, 7));
    rig->SetCurrentTarget(other);
    Step(3);
    // The new target is 40 units away, yet the rig keeps its place: the offset to the new target
    // is taken from where the rig stands.
    EXPECT_TRUE(Near(rig->transform().position(), before));
    other->SetPosition(other->position() + Vector3(1, 2, 0));
    Step();
    EXPECT_TRUE(Near(rig->transform().position(), before + Vector3(1, 2, 0)));
}

TEST_F(CameraControllerTest, AnUnknownPresetChangesNothingAndCallsNothing) {
    Ref<ProbeRig> rig = MakeRig({Preset("Default", {0, 5, -10}, {}, 600)});
    Step();
    int calls = 0;
    rig->SetNewCameraInfo(
        "Missing", [&] { ++calls; }, [&] { ++calls; }, false);
    rig->SetNewCameraInfo(
        "Missing", [&] { ++calls; }, [&] { ++calls; }, true);
    // Half a second of frames gives a callback that was merely delayed the time to show up.
    Step(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(rig->CurrentCameraType(), "Default");
    EXPECT_TRUE(Near(Offset(*rig), Vector3(0, 5, -10)));
}

TEST_F(CameraControllerTest, ThePreviousPresetDecidesBetweenTheSwitchSettingsAndThePresetsOwn) {
    struct Case {
        const char* from;
        float speed;
        float completion;
    };
    // Zoom lists Default as a previous type, so coming from it uses the switch settings: speed 7
    // for 0.5 s. Side is not listed, so Zoom's own speed 1 and duration 2 apply.
    for (const Case c : {Case{"Default", 7, 0.5f}, Case{"Side", 1, 2}}) {
        FreshEngine();
        // The fixture's target was made before the engine was renewed, so each pass needs a new
        // one before it builds its rig.
        target = &SceneObject::Create("Target")->transform();
        CameraInfo zoom = Preset("Zoom", {0, 2, -4}, {}, 1, 2);
        zoom.SwitchSettings.PrevCameraTypes = {"Default"};
        zoom.SwitchSettings.SwitchDuration = 0.5f;
        zoom.SwitchSettings.SwitchFollowSpeed = 7;
        zoom.SwitchSettings.SwitchLookSpeed = 7;
        Ref<ProbeRig> rig = MakeRig({Preset("Default", {0, 5, -10}), Preset("Side", {5, 0, 0}), zoom}, c.from);
        Step();
        float completedAt = -1;
        int setups = 0;
        rig->SetNewCameraInfo(
            "Zoom", [&] { completedAt = Time::time(); }, [&] { ++setups; }, false);
        EXPECT_EQ(setups, 1) << "the setup callback runs inside the switch";
        EXPECT_EQ(rig->FollowSpeed(), c.speed) << c.from;
        EXPECT_EQ(rig->LookSpeed(), c.speed) << c.from;
        const float start = Time::time();
        // 150 frames are 2.5 s, enough for the longer of the two switches.
        Step(150);
        // Completion falls on a frame boundary, so it may be off by up to one frame.
        EXPECT_NEAR(completedAt - start, c.completion, 1.0f / 60) << c.from;
        EXPECT_EQ(rig->FollowSpeed(), 1) << "the preset's own speeds once the switch is complete";
    }
}

TEST_F(CameraControllerTest, AfterTheSwitchTheSpeedsTweenToThePresetsOwnOverTheSmoothingTime) {
    CameraInfo zoom = Preset("Zoom", {0, 2, -4}, {}, 10, 0.25f);
    // The switch runs at speed 2 and the preset's own speed is 10, which leaves a visible range
    // for the smoothing to cross.
    zoom.SwitchSettings = {{"Default"}, 0.25f, 2, 2};
    zoom.SmoothSpeedsChangeDurationAfterSwitch = 1;
    Ref<ProbeRig> rig = MakeRig({Preset("Default", {0, 5, -10}), zoom});
    Step();
    rig->SetNewCameraInfo("Zoom", nullptr, nullptr, false);
    Step(15 + 30);  // the switch, then half the smoothing
    // Only the bounds are checked, so the test does not depend on the easing curve.
    EXPECT_GT(rig->FollowSpeed(), 2);
    EXPECT_LT(rig->FollowSpeed(), 10);
    EXPECT_EQ(rig->LookSpeed(), rig->FollowSpeed());
    // Thirty frames of smoothing remain; ten more leave room for the frame on which it started.
    Step(40);
    EXPECT_EQ(rig->FollowSpeed(), 10);
    EXPECT_EQ(rig->LookSpeed(), 10);
}

TEST_F(CameraControllerTest, TheFollowFactorMovesTheRigThatShareOfTheWayAndLandsItFromOneOn) {
    struct Case {
        float speed;
        float share;
    };
    // The share is speed / 60, capped at one. At 15 the rig covers a quarter of the 8 units and
    // stays 6 behind; at 60 it arrives, and at 600 it must not overshoot.
    for (const Case c : {Case{15, 0.25f}, Case{60, 1}, Case{600, 1}}) {
        FreshEngine();
        target = &SceneObject::Create("Target")->transform();
        Ref<ProbeRig> rig = MakeRig({Preset("Default", {0, 0, -10}, {}, c.speed)});
        Step();
        target->SetPosition(Vector3(8, 0, 0));
        Step();  // one update of 1/60 s of real time
        EXPECT_TRUE(Near(Offset(*rig), Vector3(-8 * (1 - c.share), 0, -10))) << c.speed;
    }
}

TEST_F(CameraControllerTest, ShakeOffsetsComeFromTheSeededSourceAndTheCallbackRunsOnceWhenItIsSpent) {
    Ref<ProbeRig> rig = MakeRig({Preset("Default", {0, 0, -10})});
    Step();
    const Vector3 rest = rig->transform().position();

    int calls = 0;
    // The duration is zero, so the shake is spent from the start, but its callback still waits for
    // an update and does not run inside this call.
    rig->Shake({0, 1, 0, false}, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1) << "a spent shake ends at the next update";
    EXPECT_TRUE(Near(rig->transform().position(), rest)) << "and moves nothing";

    RandomSource().InitState(42);
    // A second generator with the same seed predicts the rig's draw. This holds only if the shake
    // takes the first value drawn after the seeding.
    engine::Random same(42);
    rig->Shake({0.05f, 0.5f, 0, false}, [&] { ++calls; });
    Step();
    EXPECT_TRUE(Near(rig->transform().position(), rest + same.InsideUnitSphere() * 0.5f));
    // The shake lasts 0.05 s, or three frames, so it is over by now. The five frames after this
    // show that its callback does not run again.
    Step(5);
    EXPECT_EQ(calls, 2);
    Step(5);
    EXPECT_EQ(calls, 2);
}

TEST_F(CameraControllerTest, ALookTargetOnTheRigGivesASmallBackwardLookDirection) {
    Ref<ProbeRig> rig = MakeRig({Preset("Default", {0, 0, 0})});
    rig->SetCurrentLookTarget(&rig->transform());
    // Rig and look target coincide, so their difference is zero and gives no direction to turn to.
    // The short fallback vector keeps the rotation finite; the tolerance is tight because the
    // vector is itself only 0.001 long.
    EXPECT_TRUE(Near(rig->LookDirection(), Vector3(0, 0, -0.001f), 1e-7f));
    EXPECT_TRUE(std::isfinite(rig->TargetRotation().w));
}

TEST_F(CameraControllerTest, SizeSwitchesForcedAtOnceTweenedInGameTimeAndASecondTweenReplacesTheFirst) {
    Ref<ProbeRig> rig = MakeRig({Preset("Default", {0, 0, -10})});
    std::vector<std::string> calls;
    rig->SwitchSize(
        {0, 40}, [&] { calls.push_back("forced"); }, true);
    EXPECT_EQ(calls, std::vector<std::string>{"forced"});
    EXPECT_EQ(rig->CameraSize(), 40);

    TweenInfo first{1, 80};
    rig->SwitchSize(
        first, [&] { calls.push_back("first"); }, false);
    Step(30);
    const float halfway = rig->CameraSize();
    // Halfway through the one-second tween from 40 to 80, the size must be strictly between the
    // two.
    EXPECT_GT(halfway, 40);
    EXPECT_LT(halfway, 80);
    rig->SwitchSize(
        {0.5f, 20}, [&] { calls.push_back("second"); }, false);
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_EQ(rig->CameraSize(), halfway) << "game time stands still";
    Time::SetTimeScale(1);
    // The second tween needs 0.5 s, or 30 frames, of game time, all of it still ahead after the
    // pause.
    Step(40);
    EXPECT_EQ(rig->CameraSize(), 20);
    // The replaced tween's callback does not run, so "first" is absent from the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"forced", "second"}));

    rig->currentCamera->SetOrthographic(true);
    rig->SwitchSize({0, 3}, nullptr, true);
    // On an orthographic camera the size goes to the orthographic size, and the field of view
    // keeps the 20 from the last tween.
    EXPECT_EQ(rig->currentCamera->orthographicSize(), 3);
    EXPECT_EQ(rig->currentCamera->fieldOfView(), 20);
}

TEST_F(CameraControllerTest, TheSwitchCompletionWaitsInGameTimeAtScaleZeroEvenWhenTheTweensRunInRealTime) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "UseUnscaledSwitch" : "scaled switch");
        FreshEngine();
        target = &SceneObject::Create("Target")->transform();
        CameraInfo zoom = Preset("Zoom", {0, 2, -4}, {30, 0, 0}, 0, 0.5f);
        zoom.UseUnscaledSwitch = unscaled;
        Ref<ProbeRig> rig = MakeRig({Preset("Default", {0, 5, -10}), zoom});
        Step();
        int completions = 0;
        Time::SetTimeScale(0);
        rig->SetNewCameraInfo(
            "Zoom", [&] { ++completions; }, nullptr, false);
        // Two seconds of real time pass, four times the switch duration, while game time stands
        // still.
        Step(120);
        EXPECT_EQ(completions, 0);
        const Vector3 offset = rig->TargetPosition() - target->position();
        // In real time the offset has already arrived at Zoom's; in game time it has not left
        // Default's.
        EXPECT_TRUE(Near(offset, unscaled ? Vector3(0, 2, -4) : Vector3(0, 5, -10)));
        EXPECT_NEAR(rig->TargetRotationOffset().eulerAngles().x, unscaled ? 30 : 0, 1e-3f);
        Time::SetTimeScale(1);
        // The completion is due after 0.5 s, or 30 frames, of game time, so 29 are still too few
        // and three more are enough.
        Step(29);
        EXPECT_EQ(completions, 0);
        Step(3);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(Near(rig->TargetPosition() - target->position(), Vector3(0, 2, -4)));
    }
}

TEST_F(CameraControllerTest, EachUpdateTypeSmoothsInItsOwnPhase) {
    struct Case {
        CameraUpdateType type;
        bool movedBeforeLateUpdate;
        bool movedInTheFrame;
    };
    // At time scale 0 no physics step runs, while the frame updates follow in real time.
    const Case cases[] = {
        {CameraUpdateType::Default, true, true},
        {CameraUpdateType::Late, false, true},
        {CameraUpdateType::Fixed, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        FreshEngine();
        target = &SceneObject::Create("Target")->transform();
        Ref<LateProbe> probe = SceneObject::Create("Probe")->AddComponent<LateProbe>();
        // The probe is made and stepped before the rig exists, which puts its LateUpdate ahead of
        // the rig's.
        Step();
        // At speed 60 the follow factor is one, so a single update in the right phase makes the
        // whole move.
        CameraInfo preset = Preset("Default", {0, 0, -10}, {}, 60);
        preset.UpdateType = c.type;
        Ref<ProbeRig> rig = MakeRig({preset});
        probe->watched = &rig->transform();
        Step(2);
        const Vector3 start = rig->transform().position();
        Time::SetTimeScale(0);
        target->SetPosition(Vector3(3, 0, 0));
        Step();
        // The probe sees the move if it was made in Update. With the Late type it still sees the
        // old position, although the rig has moved by the end of the frame.
        EXPECT_EQ(probe->seen != start, c.movedBeforeLateUpdate);
        EXPECT_EQ(rig->transform().position() != start, c.movedInTheFrame);
        Time::SetTimeScale(1);
        // With time running again physics steps resume, so the Fixed rig catches up as well.
        Step(3);
        EXPECT_TRUE(Near(Offset(*rig), Vector3(0, 0, -10)));
    }
}

TEST_F(CameraControllerTest, ARefreshRightAfterASwitchIsNotPulledBackWhileTheRotationTweensFromTheSwitch) {
    Ref<ProbeRig> rig = MakeRig({Preset("Default", {0, 2, -3}), Preset("Far", {0, 5, -10}, {40, 0, 0}, 0, 1)});
    Step();
    rig->SetNewCameraInfo("Far", nullptr, nullptr, false);
    // The refresh puts the rig on Far's offset immediately, with the switch's one-second tweens
    // still ahead.
    rig->Refresh();
    EXPECT_TRUE(Near(Offset(*rig), Vector3(0, 5, -10)));
    Step(30);
    EXPECT_TRUE(Near(rig->TargetPosition() - target->position(), Vector3(0, 5, -10)))
        << "the position tween starts where the refresh put the offset";
    const float x = rig->TargetRotationOffset().eulerAngles().x;
    // The angle goes from 0 to 40 over 60 frames, so after 30 it is near 20.
    EXPECT_GT(x, 15) << "the rotation tween started from the old preset at the switch";
    EXPECT_LT(x, 25);
    Step(40);
    EXPECT_NEAR(rig->TargetRotationOffset().eulerAngles().x, 40, 1e-3f);
}

TEST_F(CameraControllerTest, AForcedSwitchAppliesAtOnceAndLeavesARunningSwitchAlone) {
    Ref<ProbeRig> rig = MakeRig({Preset("Default", {0, 2, -3}), Preset("Far", {0, 5, -10}, {}, 2, 0.5f),
                                 Preset("Near", {0, 1, -1}, {10, 0, 0}, 9, 3)});
    Step();
    std::vector<std::string> calls;
    rig->SetNewCameraInfo(
        "Far", [&] { calls.push_back("far done"); }, nullptr, false);
    rig->SetNewCameraInfo(
        "Near", [&] { calls.push_back("near switch"); }, [&] { calls.push_back("near setup"); }, true);
    // Both callbacks have run before the call returns, setup first, although Near has a switch
    // duration of 3 s.
    EXPECT_EQ(calls, (std::vector<std::string>{"near setup", "near switch"}));
    EXPECT_EQ(rig->FollowSpeed(), 9);
    EXPECT_EQ(rig->CurrentCameraType(), "Near");
    // Far's switch takes 0.5 s, or 30 frames, so its completion falls within these 40.
    Step(40);
    EXPECT_EQ(calls.back(), "far done") << "the earlier switch still completes";
}

TEST_F(CameraControllerTest, DisposeCancelsThePendingCompletion) {
    Ref<ProbeRig> rig = MakeRig({Preset("Default", {0, 2, -3}), Preset("Far", {0, 5, -10}, {}, 2, 0.5f)});
    Step();
    int completions = 0;
    rig->SetNewCameraInfo(
        "Far", [&] { ++completions; }, nullptr, false);
    // Five of the switch's 30 frames have passed, so both the tweens and the completion are still
    // pending at the dispose.
    Step(5);
    rig->Dispose();
    // The target stands still, so any later change in this position could come only from a tween
    // that survived.
    const Vector3 offset = rig->TargetPosition();
    Step(60);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Near(rig->TargetPosition(), offset)) << "the switch tweens are gone";
}

TEST_F(CameraControllerTest, ASwitchMadeAsTheLastCompletesKeepsItsSpeedsOverTheLastsNextFrameSet) {
    Ref<ProbeRig> rig = MakeRig(
        {Preset("Default", {0, 2, -3}), Preset("Far", {0, 5, -10}, {}, 2, 0.1f), Preset("Near", {0, 1, -1}, {}, 9, 1)});
    Step();
    rig->SetNewCameraInfo(
        "Far", [&] { rig->SetNewCameraInfo("Near", nullptr, nullptr, false); }, nullptr, false);
    Step(10);
    EXPECT_EQ(rig->CurrentCameraType(), "Near");
    // These frames go past the point where Far's speed of 2 would be set; Near must still have 9.
    Step(2);
    EXPECT_EQ(rig->FollowSpeed(), 9) << "Far's speeds, due the frame after its completion, do not come";
}

TEST_F(CameraControllerTest, ARigWithoutACameraIsAContentErrorAndStillWorks) {
    // Comes before the rig is made, because the missing camera is reported as the rig wakes.
    ExpectErrors();
    Ref<ProbeRig> rig = MakeRig({Preset("Default", {0, 5, -10}, {}, 600)}, "Default", false);
    EXPECT_EQ(log.Count(engine::LogType::Error, "currentCamera"), 1u);
    int calls = 0;
    rig->SwitchSize(
        {0.1f, 50}, [&] { ++calls; }, false);
    rig->SwitchSize(
        {0, 50}, [&] { ++calls; }, true);
    rig->SetAdditionalPositionOffset(2);
    Step(20);
    // Both the tweened and the forced size change still call back, so code waiting on them goes on
    // even with no camera to resize.
    EXPECT_EQ(calls, 2);
    // With no camera to read from, the size is reported as 0 and not as the 50 that was asked for.
    EXPECT_EQ(rig->CameraSize(), 0);
    EXPECT_TRUE(std::isfinite(rig->transform().position().z));
}

}  // namespace
}  // namespace game
