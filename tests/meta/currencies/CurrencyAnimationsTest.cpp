/*
 * Plays coin flights and particle effects on the game's own controllers, steps the engine frame by
 * frame, and reads back callbacks, coins, sounds, bounces and the screen block. Build makes the
 * controllers and settings; the Play helper logs "first" and "end" into calls with the unscaled
 * time of each. Since calls grows with every Play, a test that compares it after several runs has
 * to clear it or build again between them. Expected times are sums of the delays set in Build, so
 * changing a number there moves the expectations of several tests. ParticleHomingTest stands apart
 * and sets up its own engine state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/assets/GuidMapper.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "meta/MetaFixture.h"
#include "gameplay/screens/CommonUniversalScreen.h"
#include "meta/currencies/animations/CurrencyCustomFlyAnimationController.h"
#include "meta/currencies/animations/CurrencyParticleAnimationController.h"
#include "meta/currencies/animations/KeysRow.h"
#include "platform/content/FileResources.h"
#include "platform/ui/RectTransform.h"
#include "framework/ui/switchables/SwitchableUiGroupElement.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

// The game's HUD controllers ("Main" flies coins, "Key" steers particles) from their templates, with settings of
// plain linear curves so times can be read off.
class CurrencyAnimationsTest : public testing::MetaFixture {
public:
    void SetUp() override {
        MetaFixture::SetUp();
        Build();
    }
    // Kept apart from SetUp because the early-end test calls it again after each Restart: a case
    // there may have deactivated or destroyed the controller, and the refs must then point at new
    // objects.
    void Build() {
        calls.clear();
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
        GuidMapper::RuntimeInitialize();
        fly = Instantiate(*Resources::LoadTemplate("UI/Currency/MainCurrencyAnimation"))
                  ->GetComponent<CurrencyCustomFlyAnimationController>();
        particles = Instantiate(*Resources::LoadTemplate("UI/Currency/KeyCurrencyAnimation"))
                        ->GetComponent<CurrencyParticleAnimationController>();
        flySettings = DataAsset::Create<CurrencyCustomFlyAnimationSettings>();
        // Only the coin template and the bounce curve come from the authored asset. The flight's
        // timing is set by hand below, so retuning the game's asset does not shift the expected
        // times.
        Ref<CurrencyCustomFlyAnimationSettings> authored =
            Resources::Load<CurrencyCustomFlyAnimationSettings>("Currencies/Animations/MainFlyAnimationSettings");
        flySettings->CurrencyTemplate = authored->CurrencyTemplate;
        flySettings->TargetInteractCurve = authored->TargetInteractCurve;
        flySettings->CurrencyObjectsCount = 3;
        // With these numbers coin 0 arrives at 0.1 + 0.5 = 0.6 s and each later coin 0.1 s after
        // the one before, so the last of three lands at 0.6 + 2 * 0.1 = 0.8 s.
        flySettings->DelayBeforePush = 0.1f;
        flySettings->DelayBetweenPushObjects = 0.1f;
        flySettings->PushDuration = 0.5f;
        flySettings->SpreadOutDuration = 0.05f;
        flySettings->SpreadOutRadius = 50;
        for (engine::AnimationCurve* curve : {&flySettings->SpreadOutCurve, &flySettings->XTransformCurve,
                                              &flySettings->YTransformCurve, &flySettings->ScaleCurve})
            *curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        particleSettings =
            Resources::Load<CurrencyParticleAnimationSettings>("Currencies/Animations/KeyParticleAnimationSettings");
    }

    // Plays and records "first" and "end" with the real time they ran at.
    void Play(CurrencyAnimationControllerBase& controller, const Ref<CurrencyAnimationSettingsBase>& settings,
              CurrencyAnimationSpawnInfo info = {}) {
        // The controller takes the end callback before the first-hit one, the reverse of the order
        // in which they run. Swapping the two lambdas would still compile.
        controller.Play(
            info, settings,
            [this] {
                calls.push_back("end");
                endTime = Time::unscaledTime();
            },
            [this] {
                calls.push_back("first");
                firstTime = Time::unscaledTime();
            });
    }
    // Counts on 60 steps to the second and rounds to the nearest frame: 0.65 s gives 39 steps, and
    // 0 s gives none.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    // Coins in the air, in child order. Children that are switched off are skipped, so a finished
    // coin parked under the root does not count.
    std::vector<Ref<CurrencyUiObject>> FlyingCoins() const {
        std::vector<Ref<CurrencyUiObject>> coins;
        for (int i = 0; i < fly->spawnCurrencyRoot->childCount(); ++i) {
            Transform* child = fly->spawnCurrencyRoot->GetChild(i);
            if (child->sceneObject().activeInHierarchy())
                coins.emplace_back(child->sceneObject().GetComponent<CurrencyUiObject>());
        }
        return coins;
    }
    // Counts the units playing the clip at this moment, not how often it was started, so a caller
    // interested in a peak has to sample every frame. Units are matched by their name, and null
    // entries in the pool's list are passed over.
    static int PlayingSounds(const std::string& clip) {
        int playing = 0;
        for (const Ref<AudioSourceUnit>& unit : SoundManager::Instance()->audioSourcePool->SfxUnits())
            if (unit && unit->IsPlaying() && unit->Name() == clip) ++playing;
        return playing;
    }

    Ref<CurrencyCustomFlyAnimationController> fly;
    Ref<CurrencyParticleAnimationController> particles;
    Ref<CurrencyCustomFlyAnimationSettings> flySettings;
    Ref<CurrencyParticleAnimationSettings> particleSettings;
    Calls calls;
    // -1 until a callback has run. Build does not reset them, so read them only once calls shows
    // the matching entry.
    float firstTime = -1, endTime = -1;
};

TEST_F(CurrencyAnimationsTest, FirstHitComesWithCoinZeroAndTheEndWithTheLastCoinInRealTime) {
    struct Case {
        int count;
        bool overrideCount;
        float firstAt, endAt;  // seconds after Play
    };
    // Spread, 0.1 s before the push, 0.5 s per push, 0.1 s between pushes.
    for (const Case& c : {Case{1, true, 0.6f, 0.6f}, Case{3, false, 0.6f, 0.8f}, Case{5, true, 0.6f, 1.0f}}) {
        SCOPED_TRACE(c.count);
        calls.clear();
        // Scaled time stands still from here, so the callbacks can only arrive if the flight runs
        // on unscaled time.
        engine::Time::SetTimeScale(0);
        CurrencyAnimationSpawnInfo info;
        info.ShouldOverrideSpawnCount = c.overrideCount;
        info.OverridenSpawnCount = c.count;
        const float start = Time::unscaledTime();
        Play(*fly, flySettings, info);
        EXPECT_EQ(FlyingCoins().size(), static_cast<size_t>(c.count)) << "every coin spawns in the call's frame";
        EXPECT_TRUE(calls.empty());
        // Outlasts the longest case, whose last coin lands at 1.0 s, so the next case starts with
        // no coin in the air.
        StepSeconds(1.3);
        EXPECT_EQ(calls, (Calls{"first", "end"}));
        EXPECT_NEAR(firstTime - start, c.firstAt, 0.05f);
        EXPECT_NEAR(endTime - start, c.endAt, 0.05f);
        EXPECT_TRUE(FlyingCoins().empty()) << "every coin back in its pool";
    }
}

TEST_F(CurrencyAnimationsTest, PooledCoinsComeBackWithoutTheirLastFlightsHandlers) {
    Play(*fly, flySettings);
    std::vector<Ref<CurrencyUiObject>> first = FlyingCoins();
    StepSeconds(1.2);
    ASSERT_EQ(calls, (Calls{"first", "end"}));

    int secondFirst = 0, secondEnd = 0;
    // Bypasses the Play helper on purpose: the second flight has its own counters, so a handler
    // left over from the first would show up as an extra entry in calls.
    fly->Play({}, flySettings, [&] { ++secondEnd; }, [&] { ++secondFirst; });
    std::vector<Ref<CurrencyUiObject>> second = FlyingCoins();
    ASSERT_EQ(second.size(), first.size());
    // Only membership is compared, since the pool may hand the coins out in another order.
    for (const Ref<CurrencyUiObject>& coin : second)
        EXPECT_NE(std::find(first.begin(), first.end(), coin), first.end()) << "the same coins again, none new";
    // Read before any step: a reused coin has to start at full scale, whatever the previous
    // flight's scale curve did to it.
    for (const Ref<CurrencyUiObject>& coin : FlyingCoins()) EXPECT_EQ(coin->transform().localScale(), Vector3::one());
    StepSeconds(1.2);
    EXPECT_EQ(calls, (Calls{"first", "end"})) << "the first flight's handlers left with it";
    EXPECT_EQ(secondFirst, 1);
    EXPECT_EQ(secondEnd, 1);
}

TEST_F(CurrencyAnimationsTest, ArrivalsWithinTheThrottlesLockSoundOnceAndEveryArrivalAsksForABounce) {
    struct Case {
        float between;
        int sounds;
    };
    // Three coins 0.01 s apart all land inside the sound's lock and give one sound. At 0.1 s apart
    // each gets its own, and the three must overlap, because the test looks for three playing at
    // once.
    for (const Case& c : {Case{0.01f, 1}, Case{0.1f, 3}}) {
        SCOPED_TRACE(c.between);
        flySettings->DelayBetweenPushObjects = c.between;
        Play(*fly, flySettings);
        int most = 0;
        bool bounced = false;
        // 70 frames are about 1.17 s, past the last arrival at 0.8 s in the slower case.
        for (int frame = 0; frame < 70; ++frame) {
            Step();
            most = std::max(most, PlayingSounds("coin_collect"));
            bounced = bounced || fly->IsBouncing();
        }
        EXPECT_EQ(most, c.sounds);
        EXPECT_TRUE(bounced);
        // Lets the sounds of this case run out, otherwise they would be counted in the next one.
        StepSeconds(1);
    }
}

TEST_F(CurrencyAnimationsTest, ABounceIsDroppedWhileOneRunsAndTheCurveBringsTheScaleBack) {
    Transform& counter = *fly->TargetCurrencyPoint();
    auto big = DataAsset::Create<CurrencyAnimationSettingsBase>();
    // The scale differs clearly from the one in flySettings, so the peak tells which of the two
    // bounces ran.
    big->TargetInteractScale = 3;
    big->TargetInteractDuration = 0.2f;
    big->TargetInteractCurve = flySettings->TargetInteractCurve;
    fly->BounceTargetPoint(flySettings);
    fly->BounceTargetPoint(big);
    float peak = 0;
    // The 20 frames, a third of a second, have to cover the whole first bounce, because the checks
    // below expect the counter at rest again.
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        peak = std::max(peak, counter.localScale().x);
    }
    EXPECT_NEAR(peak, flySettings->TargetInteractScale, 0.05f) << "the second bounce was dropped";
    EXPECT_FALSE(fly->IsBouncing());
    // The scale returns to 1 by the curve's own end value, so an authored curve that ends
    // elsewhere would fail here.
    EXPECT_NEAR(counter.localScale().x, 1, 1e-3f);
    fly->BounceTargetPoint(big);
    EXPECT_TRUE(fly->IsBouncing()) << "after the first ended the controller bounces again";
}

TEST_F(CurrencyAnimationsTest, CoinsStartWhereTheSpawnInfoPlacesThem) {
    struct Case {
        bool anchored, keepZ;
        Vector3 spawn;
    };
    // The anchored row asks to keep z as well, which shows that the anchored branch wins: x and y
    // become the anchored position and 30 is dropped. A world position is taken whole with keepZ,
    // and without it the coin's local z becomes 0.
    for (const Case& c : {Case{true, true, {100, 50, 30}}, Case{false, true, {1, 2, 3}}, Case{false, false, {1, 2, 3}}}) {
        SCOPED_TRACE(std::to_string(c.anchored) + std::to_string(c.keepZ));
        CurrencyAnimationSpawnInfo info;
        info.SpawnPosition = c.spawn;
        info.IsAnchoredPosition = c.anchored;
        info.ShouldUseSpawnZPosition = c.keepZ;
        info.ShouldOverrideSpawnCount = true;
        info.OverridenSpawnCount = 1;
        Play(*fly, flySettings, info);
        ASSERT_EQ(FlyingCoins().size(), 1u);
        // The vector is a temporary, but the reference is to the coin's own transform, which lives
        // on in the scene. The position is read before the first step, since the flight then moves
        // the coin.
        Transform& coin = FlyingCoins()[0]->transform();
        if (c.anchored) {
            auto* rect = coin.sceneObject().GetComponent<engine::RectTransform>();
            ASSERT_NE(rect, nullptr);
            EXPECT_EQ(rect->anchoredPosition(), Vector2(100, 50));
            EXPECT_EQ(coin.localPosition().z, 0) << "an anchored spawn's z is ignored";
        } else if (c.keepZ) {
            EXPECT_TRUE(Vector3::Distance(coin.position(), c.spawn) < 1e-3f);
        } else {
            EXPECT_EQ(coin.localPosition().z, 0);
        }
        // A single coin lands at 0.6 s, so after this second the next case finds only its own coin
        // under the root.
        StepSeconds(1);
    }
}

TEST_F(CurrencyAnimationsTest, ABlockingFlightHoldsScreenInputUntilItsLastCoin) {
    CurrencyAnimationSpawnInfo info;
    info.ShouldBlockUi = true;
    Play(*fly, flySettings, info);
    EXPECT_TRUE(ScreensManager::Instance()->IsUiBlocked());
    // 0.7 s lies between the first arrival at 0.6 s and the last at 0.8 s: the first hit alone
    // must not lift the block.
    StepSeconds(0.7);
    EXPECT_EQ(calls, (Calls{"first"}));
    EXPECT_TRUE(ScreensManager::Instance()->IsUiBlocked());
    StepSeconds(0.3);
    EXPECT_EQ(calls, (Calls{"first", "end"}));
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
}

// However a blocking animation ends early, each callback runs once and the block goes.
TEST_F(CurrencyAnimationsTest, AnAnimationEndedEarlyStillCallsBackOnceAndLiftsItsBlock) {
    struct Case {
        const char* name;
        std::function<void(CurrencyAnimationsTest&)> play;
        double after;  // seconds to run after the play
        Calls expected;
        bool error;
        int coinsBack;  // in the pool afterwards; -1: none made
    };
    auto blocking = [] {
        CurrencyAnimationSpawnInfo info;
        info.ShouldBlockUi = true;
        return info;
    };
    // The lambdas get the fixture as an argument and read fly, particles and the settings when
    // they run, so they use the objects made by the latest Build and not those present when this
    // table was filled.
    const std::vector<Case> cases = {
        {"no coin", [&](CurrencyAnimationsTest& t) {
             CurrencyAnimationSpawnInfo info = blocking();
             // The override is on while the count keeps its default, so no coin is made and both
             // callbacks must come from Play itself.
             info.ShouldOverrideSpawnCount = true;
             t.Play(*t.fly, t.flySettings, info);
         }, 0, {"first", "end"}, false, -1},
        {"inactive controller", [&](CurrencyAnimationsTest& t) {
             t.fly->sceneObject().SetActive(false);
             t.Play(*t.fly, t.flySettings, blocking());
         }, 0, {"first", "end"}, false, -1},
        {"fly with particle settings", [&](CurrencyAnimationsTest& t) {
             // The wrong kind of settings logs an error, yet the fly controller still answers with
             // both callbacks, so a caller waiting for the end is not left hanging.
             t.Play(*t.fly, t.particleSettings, blocking());
         }, 0, {"first", "end"}, true, -1},
        {"deactivated mid-flight", [&](CurrencyAnimationsTest& t) {
             t.Play(*t.fly, t.flySettings, blocking());
             // At 0.3 s no coin has landed, so the deactivation owes both callbacks.
             t.StepSeconds(0.3);
             t.fly->sceneObject().SetActive(false);
         }, 1.5, {"first", "end"}, false, 3},
        {"destroyed after the first hit", [&](CurrencyAnimationsTest& t) {
             t.Play(*t.fly, t.flySettings, blocking());
             // 0.65 s is after the first coin and before the second at 0.7 s: "first" has already
             // run, and the destruction owes only "end".
             t.StepSeconds(0.65);
             Destroy(t.fly->sceneObject());
         }, 1.5, {"first", "end"}, false, 3},
        {"particles with fly settings", [&](CurrencyAnimationsTest& t) {
             // Unlike the fly controller, the particle controller given foreign settings runs
             // neither callback. It logs the error and must leave no block behind.
             t.Play(*t.particles, t.flySettings, blocking());
         }, 0, {}, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build();
        // Comes after Build, so that the error count below covers only what the case itself logs.
        log.Clear();
        c.play(*this);
        StepSeconds(c.after);
        // Several cases have 0 s to run, for which StepSeconds does nothing; this gives every case
        // at least one frame.
        Step();
        EXPECT_EQ(calls, c.expected);
        EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
        EXPECT_EQ(log.Count(engine::LogType::Error, "Play needs") > 0, c.error);
        if (c.coinsBack >= 0) {
            // The pool is found through the template's object. Three available coins mean the
            // whole flight was returned, even when its controller is already destroyed.
            EXPECT_EQ(PoolManager::Instance()->PoolForObject(flySettings->CurrencyTemplate->sceneObject())
                          .AvailableObjectsCount(),
                      c.coinsBack)
                << "no coin left flying";
        }
    }
    ExpectErrors();
}

TEST_F(CurrencyAnimationsTest, ParticlesSteerToTheCounterAndTheLastOneEndsTheAnimation) {
    CurrencyAnimationSpawnInfo info;
    info.ShouldBlockUi = true;
    bool bouncingAtFirst = true, bouncingAtEnd = false;
    // Plays directly to record, inside each handler, whether the counter is bouncing. Together the
    // two flags pin the order: first-hit handler, then the bounce, then the end handler.
    particles->Play(
        info, particleSettings,
        [&] {
            calls.push_back("end");
            bouncingAtEnd = particles->IsBouncing();
        },
        [&] {
            calls.push_back("first");
            bouncingAtFirst = particles->IsBouncing();
        });
    Step(2);
    Ref<SceneObject> copy = SceneObject::Find("KeyParticle");
    ASSERT_TRUE(copy);
    ParticleSystem* effect = copy->GetComponent<ParticleSystem>();
    ASSERT_EQ(effect->particleCount(), 5);
    EXPECT_EQ(effect->sceneObject().GetComponent<ParticleHoming>()->Target(), particles->TargetCurrencyPoint());
    EXPECT_TRUE(calls.empty());

    effect->Clear();  // all five die in one frame
    Step();
    EXPECT_EQ(calls, (Calls{"first", "end"}));
    EXPECT_FALSE(bouncingAtFirst) << "the first-hit handler runs before the all-hits one";
    EXPECT_TRUE(bouncingAtEnd) << "and the end handler after it";
    EXPECT_EQ(PlayingSounds("key_collect"), 1);
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
    Step();
    // Replays the copy and kills its particles again. A handler still attached would add entries
    // to calls.
    effect->Play();
    StepSeconds(0.2);
    effect->Clear();
    Step();
    EXPECT_EQ(calls, (Calls{"first", "end"})) << "the copy keeps no handler after its end";
}

TEST_F(CurrencyAnimationsTest, AParticleCopySwitchedOffBeforeItsLastParticleStillEnds) {
    CurrencyAnimationSpawnInfo info;
    info.ShouldBlockUi = true;
    Play(*particles, particleSettings, info);
    Step(2);
    StepSeconds(4);  // the effect's lifetime (3 s) returns it to its pool with particles alive
    // No particle death delivers these callbacks: the copy being switched off has to settle both
    // and lift the block.
    EXPECT_EQ(calls, (Calls{"first", "end"}));
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
}

TEST(ParticleHomingTest, AStepTurnsEachVelocityTowardTheTarget) {
    struct Case {
        float minVelocity, maxSpeed, deltaTime;
        float speed;  // the particle's speed after the step
    };
    // From the origin at 1 along x, target 10 along x: s - q = 0.001, a = 1.
    const std::vector<Case> cases = {
        {0, 1200, 1.0f / 60, 1 + 10 * 0.002001f * 1.5f / 6.0001f},
        {100, 1200, 1.0f / 60, 1 + 1500 / 6.0001f},
        {100, 50, 1.0f / 60, 50},
        {100, 1200, 0.2f, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minVelocity);
        // This test has no fixture, so it resets the engine itself for each case.
        engine::Reset();
        Ref<SceneObject> object = SceneObject::Create("Particles");
        auto* system = object->AddComponent<ParticleSystem>();
        auto* homing = object->AddComponent<ParticleHoming>();
        homing->_system = Ref<ParticleSystem>(system);
        homing->_minVelocity = c.minVelocity;
        homing->_maxSpeed = c.maxSpeed;
        // The target has to be set before it is moved, because the next line reaches it through
        // Target().
        homing->SetTarget(Ref<Transform>(&SceneObject::Create("Target")->transform()));
        homing->Target()->SetPosition({10, 0, 0});
        engine::Particle particle;
        particle.velocity = {1, 0, 0};
        particle.remainingLifetime = 5;
        particle.startLifetime = 5;
        system->SetParticles(std::span<const engine::Particle>(&particle, 1), 1);
        // Called directly with the case's delta and without an engine frame, so the particle
        // system does not simulate in between and the change in velocity is the homing's alone.
        homing->Step(c.deltaTime);
        std::vector<engine::Particle> after(1);
        ASSERT_EQ(system->GetParticles(after), 1);
        // The tolerance is relative, 0.1 % of the speed. For the first row that is about 0.001,
        // fine enough to tell 1.005 from an unchanged 1.
        EXPECT_NEAR(after[0].velocity.magnitude(), c.speed, c.speed * 1e-3f);
        EXPECT_NEAR(after[0].velocity.y, 0, 1e-4f);
    }
}

TEST_F(CurrencyAnimationsTest, AKeysRowShowsTheCountAndBouncesTheNewestKey) {
    // The game's HUD: its "Key" entry bounces what the row hands it.
    Ref<CommonUniversalScreen> hud = ScreensManager::Instance()->GetUniversalScreen<CommonUniversalScreen>();
    ASSERT_TRUE(hud);
    // The row is never given this controller by the test; it has to find the HUD's own one, and
    // the bounce is observed there.
    Ref<CurrencyAnimationControllerBase> keys = hud->FindInfo("Key")->CurrencyAnimationController;
    Ref<SceneObject> root = SceneObject::Create("Keys");
    KeysRow* row = root->AddComponent<KeysRow>();
    Ref<SceneObject> icon = SceneObject::CreateTemplate("Key");
    icon->AddComponent<SwitchableUiGroupElement>();
    row->_elementTemplate = Ref<SwitchableUiElementBase>(icon->GetComponent<SwitchableUiGroupElement>());
    row->_createRoot = Ref<Transform>(&root->transform());
    row->Refresh(5);
    for (size_t i = 0; i < row->CreatedElements().size(); ++i)
        row->CreatedElements()[i]->sceneObject().SetName("Key" + std::to_string(i));

    row->SetKeysCount(3, false);
    EXPECT_FALSE(keys->IsBouncing());
    // The count is 3 as before, so it is the flag and not a change in the number that asks for the
    // bounce.
    row->SetKeysCount(3, true);
    EXPECT_TRUE(keys->IsBouncing());
    Step(3);
    // With 3 keys shown out of 5 created, the newest is index 2. Its neighbour must keep a scale
    // of exactly 1.
    EXPECT_GT(row->CreatedElements()[2]->transform().localScale().x, 1.0f) << "the newest key grows";
    EXPECT_EQ(row->CreatedElements()[1]->transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace game
