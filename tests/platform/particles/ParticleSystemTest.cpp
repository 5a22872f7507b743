/*
 * Drives particle systems frame by frame and checks how many particles live, where they are and
 * whether the system still emits or plays. A system made by the fixture is already playing but
 * silent, so a test sets bursts or a rate and then steps; particles are born in a step and first
 * move and age in the one after. The collision tests add a stream of particles, box walls and a
 * listener that notes what was hit and can destroy or switch systems from inside the callback.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/FileResources.h"
#include "platform/content/Resources.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

namespace test {
namespace {

using namespace engine;

// The scaled time of one step at time scale 1. At the fixture's speed of 6 m/s a particle covers
// 0.1 m in it.
constexpr float kFrame = 1.0f / 60.0f;

// Collisions heard by every listener, also by those destroyed since.
int heard = 0;

// Hears the collisions of the particle system beside it.
class CollisionListener : public Behaviour {
    ENGINE_TYPE(CollisionListener, Behaviour)

public:
    // Names rather than references, so the list can be compared whatever became of the objects
    // hit.
    std::vector<std::string> others;
    bool destroyOnHit = false;
    // Switched off on the first hit, and that one switched on: systems leaving and joining during the step.
    Ref<SceneObject> switchOff, switchOn;

protected:
    void OnParticleCollision(SceneObject& other) override {
        others.push_back(other.name());
        ++heard;
        if (destroyOnHit) Destroy(sceneObject());
        // The reference is emptied before the call, so a second hit finds nothing to switch and
        // each object is switched once.
        if (switchOff) std::exchange(switchOff, {})->SetActive(false);
        if (switchOn) std::exchange(switchOn, {})->SetActive(true);
    }
};

class ParticleSystemTest : public EngineTest {
protected:
    // A system that emits nothing by itself until a test sets rate or bursts.
    ParticleSystem& System(const std::string& name = "Sparks", Transform* parent = nullptr) {
        Ref<SceneObject> object = SceneObject::Create(name, parent);
        auto* system = object->AddComponent<ParticleSystem>();
        // A new system has a rate of its own (10 by default), which would blur the counts the
        // tests expect.
        system->SetRateOverTime(0);
        system->SetStartSpeed(6);
        system->SetStartLifetime(1);
        return *system;
    }
    std::vector<Particle> Live(const ParticleSystem& system) {
        // Sized to the live count beforehand, as GetParticles fills the room it is given and does
        // not make more.
        std::vector<Particle> out(static_cast<size_t>(system.particleCount()));
        system.GetParticles(out);
        return out;
    }
};

TEST_F(ParticleSystemTest, BurstsAndRateEmitUpToTheMaximum) {
    ParticleSystem& burst = System("Burst");
    burst.SetBursts({{0, 5}, {0.5f, 3}});
    Step();
    EXPECT_EQ(burst.particleCount(), 5);
    // 31 steps in all, so the burst at 0.5 s has fired, while the first five particles, with a
    // life of 1 s, are still there: 5 + 3 = 8.
    Step(30);  // 0.5 s into the cycle
    EXPECT_EQ(burst.particleCount(), 8);

    ParticleSystem& rate = System("Rate");
    rate.SetRateOverTime(30);  // one every second frame
    Step(10);
    // 30 per second is half a particle per frame. The half must carry over from frame to frame,
    // ten halves making 5; rounded down each frame, the rate would emit nothing.
    EXPECT_EQ(rate.particleCount(), 5);

    ParticleSystem& capped = System("Capped");
    capped.SetMaxParticles(20);
    // The burst of 50 is cut to the maximum of 20, and the rate's 10 per frame then find no room.
    capped.SetBursts({{0, 50}});
    capped.SetRateOverTime(600);
    Step(3);
    EXPECT_EQ(capped.particleCount(), 20);
}

// Content may give a rate whose count for one frame is past what an int holds (or infinite).
TEST_F(ParticleSystemTest, AHugeRateFillsToTheMaximum) {
    // At 1e12 per second one frame asks for about 1.7e10 particles, while an int ends near 2.1e9.
    // The count has to be limited before it is converted.
    for (float rate : {1e12f, std::numeric_limits<float>::infinity()}) {
        ParticleSystem& system = System();
        system.SetMaxParticles(20);
        system.SetRateOverTime(rate);
        Step(2);
        EXPECT_EQ(system.particleCount(), 20) << rate;
    }
    ParticleSystem& paused = System();
    paused.SetRateOverTime(std::numeric_limits<float>::infinity());
    // With time stopped the frame's share is infinity times 0, which is NaN, and it must count as
    // no particles.
    Time::SetTimeScale(0);
    Step(2);
    EXPECT_EQ(paused.particleCount(), 0);
}

// Content can write NaN, which the setters' clamps let through: particles that never die, bursts that never fire.
TEST_F(ParticleSystemTest, NaNFromContentIsReportedAndTheDefaultComesBack) {
    ExpectErrors();
    test::TempDirectory folder{"particles-content"};
    std::filesystem::create_directories(folder.path() / "Resources");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before it is loaded below.
    std::ofstream(folder.path() / "Resources" / "Sparks.template") << R"({"components": [{"type": "ParticleSystem",
        "fields": {"duration": "NaN", "startLifetime": "NaN", "startSpeed": "NaN", "rateOverTime": "NaN"}}]})";
    Engine().SetResources(std::make_unique<FileResources>(folder.path()));
    Ref<SceneObject> sparks = Resources::Load<SceneObject>("Sparks");
    ASSERT_TRUE(sparks);
    const ParticleSystem* system = sparks->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(system->duration(), 5);
    EXPECT_FLOAT_EQ(system->startLifetime(), 5);
    EXPECT_FLOAT_EQ(system->startSpeed(), 5);
    EXPECT_FLOAT_EQ(system->rateOverTime(), 10);
    // The log has to name each field, so whoever wrote the content can find the bad value.
    for (const char* field : {"duration", "startLifetime", "startSpeed", "rateOverTime"})
        EXPECT_TRUE(log.Contains(field)) << field;
}

TEST_F(ParticleSystemTest, ParticlesMoveAndAgeInScaledTime) {
    ParticleSystem& system = System();
    system.transform().SetPosition({1, 2, 3});
    system.transform().SetEulerAngles({0, 90, 0});  // forward is +x
    system.SetBursts({{0, 1}});
    system.SetLoop(false);
    Step();  // born, not yet moved
    Step(6);
    Particle p = Live(system).at(0);
    // Six steps of 0.1 m from x = 1 give 1.6, and the life left is 1 - 0.1 = 0.9. The step of
    // birth adds to neither.
    EXPECT_NEAR(p.position.x, 1 + 6 * 6 * kFrame, 1e-4f);
    EXPECT_NEAR(p.remainingLifetime, 1 - 6 * kFrame, 1e-5f);
    EXPECT_FLOAT_EQ(p.startLifetime, 1);

    Time::SetTimeScale(0);
    Step(10);
    EXPECT_NEAR(Live(system).at(0).position.x, p.position.x, 1e-6f);
    Time::SetTimeScale(0.5f);
    // Two steps at half speed make one full frame: 0.1 m further and 1/60 s older.
    Step(2);
    EXPECT_NEAR(Live(system).at(0).position.x, p.position.x + 6 * kFrame, 1e-4f);
    EXPECT_NEAR(Live(system).at(0).remainingLifetime, p.remainingLifetime - kFrame, 1e-5f);
}

TEST_F(ParticleSystemTest, AParticleLivesItsLifetimeExactly) {
    ParticleSystem& system = System();
    system.SetStartLifetime(0.5f);
    system.SetBursts({{0, 2}});
    system.SetLoop(false);
    Step();
    // 0.5 s is 30 frames, counted from the step after birth. After 29 one frame of life is left;
    // the next step uses it up.
    Step(29);
    EXPECT_EQ(system.particleCount(), 2);
    EXPECT_TRUE(system.isPlaying());
    Step();
    EXPECT_EQ(system.particleCount(), 0);
    // A one-shot system whose cycle (5 s) is still running keeps playing though empty.
    EXPECT_TRUE(system.isEmitting());
}

TEST_F(ParticleSystemTest, StopModes) {
    // Both systems hold four particles when stopped. The plain Stop ends emission and lets the
    // living ones run out, so the system counts as playing until the last is gone; the clearing
    // stop ends both at once.
    ParticleSystem& fading = System("Fading");
    ParticleSystem& cut = System("Cut");
    for (ParticleSystem* s : {&fading, &cut}) s->SetBursts({{0, 4}});
    Step();
    fading.Stop();
    cut.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(fading.isEmitting());
    EXPECT_TRUE(fading.isPlaying());
    EXPECT_EQ(fading.particleCount(), 4);
    EXPECT_FALSE(cut.isPlaying());
    EXPECT_EQ(cut.particleCount(), 0);

    // A life of 1 s is 60 steps after birth: at 59 the four are still alive, and the 60th ends
    // them and the playing together.
    Step(59);
    EXPECT_TRUE(fading.isPlaying());
    Step();
    EXPECT_FALSE(fading.isPlaying());
    EXPECT_EQ(fading.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ClearKeepsPlayingAndPlayRestartsAFadingSystem) {
    ParticleSystem& system = System();
    system.SetBursts({{0, 3}});
    Step(10);
    system.Clear();
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isEmitting());
    // Clear removes the particles but leaves the cycle's clock alone, so the burst at 0 does not
    // come again.
    EXPECT_NEAR(system.time(), 10 * kFrame, 1e-5f);

    // Playing an emitting system goes on; playing a stopped one starts its cycle again (the burst fires anew).
    system.Play();
    EXPECT_NEAR(system.time(), 10 * kFrame, 1e-5f);
    system.Stop();
    system.Play();
    EXPECT_FLOAT_EQ(system.time(), 0);
    Step();
    EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(ParticleSystemTest, DurationEndsAOneShotAndALoopFiresEachCycle) {
    ParticleSystem& once = System("Once");
    once.SetDuration(0.5f);
    once.SetLoop(false);
    once.SetRateOverTime(60);
    once.SetStartLifetime(0.25f);
    ParticleSystem& looping = System("Looping");
    looping.SetDuration(0.5f);
    looping.SetBursts({{0, 1}});
    looping.SetStartLifetime(10);

    // The cycle of 0.5 s is 30 frames, so at step 31 emission is over, but particles born in the
    // last 15 frames are still alive.
    Step(31);
    EXPECT_FALSE(once.isEmitting());
    EXPECT_GT(once.particleCount(), 0);
    // Step 47: the last particle, born around step 30 with 15 frames to live, is gone, and with it
    // the playing.
    Step(16);
    EXPECT_FALSE(once.isPlaying());
    // The looping burst fires at steps 1, 31, 61 and 91. That makes 2 particles by step 47 and 4
    // by step 107, as none dies within its 10 s.
    EXPECT_EQ(looping.particleCount(), 2);
    Step(60);
    EXPECT_EQ(looping.particleCount(), 4);
    EXPECT_TRUE(looping.isEmitting());
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildrenUnlessAskedNotTo) {
    ParticleSystem& parent = System("Parent");
    ParticleSystem& child = System("Child", &parent.transform());
    for (ParticleSystem* s : {&parent, &child}) {
        s->SetPlayOnAwake(false);
        // The systems began to play when they were added, before play-on-awake was switched off,
        // so they have to be stopped too. False leaves the children out; the loop reaches the
        // child by itself.
        s->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        s->SetBursts({{0, 2}});
    }
    parent.Play(false);
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(child.isPlaying());
    // The parent is playing already; the call still has to reach the child that Play(false) left
    // alone.
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    Step();
    EXPECT_EQ(child.particleCount(), 2);
    parent.Clear();
    EXPECT_EQ(child.particleCount(), 0);
    parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(ParticleSystemTest, LiveParticlesCanBeRewritten) {
    ParticleSystem& system = System();
    system.SetBursts({{0, 3}});
    system.SetMaxParticles(2);
    Step();
    std::array<Particle, 3> written{};
    // 60 m/s upwards is 1 m per frame, which gives the height checked below.
    for (Particle& p : written) p = {Vector3::zero(), {0, 60, 0}, 2, 2};
    written[1].remainingLifetime = 0;  // ends at the next step
    system.SetParticles(written);
    EXPECT_EQ(system.particleCount(), 2);  // no more than the maximum
    // Of the two particles taken over, the second has no life left and goes in this step. The
    // third was beyond the maximum and never got in.
    Step();
    std::vector<Particle> live = Live(system);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_NEAR(live[0].position.y, 1, 1e-5f);

    std::array<Particle, 1> one{};
    EXPECT_EQ(system.GetParticles(one), 1);
    // A count of 0 takes none of the array and so empties the system.
    system.SetParticles(written, 0);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, DeactivationClearsAndActivationPlaysOnAwakeAgain) {
    ParticleSystem& system = System();
    system.SetBursts({{0, 2}});
    Step(5);
    // Switching the object off acts as a clearing stop: no particles are kept to reappear later.
    system.sceneObject().SetActive(false);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 0);
    Step(5);
    system.sceneObject().SetActive(true);
    EXPECT_TRUE(system.isPlaying());
    // Activation starts a new cycle at 0 rather than resuming the old one, so the burst fires
    // again.
    EXPECT_FLOAT_EQ(system.time(), 0);
    Step();
    EXPECT_EQ(system.particleCount(), 2);

    system.SetPlayOnAwake(false);
    system.sceneObject().SetActive(false);
    system.sceneObject().SetActive(true);
    EXPECT_FALSE(system.isPlaying());
}

class ParticleCollisionTest : public ParticleSystemTest {
protected:
    // A stream along +z from the origin at 6 m/s, one particle per frame.
    ParticleSystem& Stream() {
        ParticleSystem& system = System("Stream");
        system.SetRateOverTime(60);
        system.SetStartLifetime(5);
        listener = system.sceneObject().AddComponent<CollisionListener>();
        return system;
    }
    // The box is centred on z, so particles coming from the origin meet its face at z - thickness
    // / 2: for z = 1 and thickness 0.5 that is 0.75.
    Collider& Wall(const std::string& name, float z, float thickness) {
        Ref<SceneObject> wall = SceneObject::Create(name);
        wall->transform().SetPosition({0, 0, z});
        auto* box = wall->AddComponent<BoxCollider>();
        box->SetSize({4, 4, thickness});
        return *box;
    }
    // Set by Stream(), which a test has to call before using it. It does not own the listener and
    // must not be used once the system's object is destroyed.
    CollisionListener* listener = nullptr;
};

TEST_F(ParticleCollisionTest, ParticlesDieInTheGivenCollidersAndTheSystemHearsOfEach) {
    ParticleSystem& system = Stream();
    Collider& wall = Wall("Wall", 1, 0.5f);
    Wall("Unlisted", 0.5f, 0.1f);  // in the way, but not a collider of the module
    system.collision().enabled = true;
    system.collision().colliders = {&wall};
    // Reaching the wall's face at z 0.75 takes 0.125 s, 7.5 frames.
    Step(8);
    EXPECT_TRUE(listener->others.empty());
    // Eight were born, and the first has moved seven times, to z = 0.7, just short of the face at
    // 0.75. The ninth step would take it to 0.8.
    EXPECT_EQ(system.particleCount(), 8);
    Step();
    ASSERT_EQ(listener->others.size(), 1u);
    EXPECT_EQ(listener->others[0], "Wall");
    EXPECT_EQ(system.particleCount(), 8);  // one died, one was born
    for (const Particle& p : Live(system)) EXPECT_LT(p.position.z, 0.75f);

    // A disabled collider stays in the module's list but stops nothing: five more steps add five
    // particles, 8 + 5 = 13.
    wall.SetEnabled(false);
    Step(5);
    EXPECT_EQ(listener->others.size(), 1u);
    EXPECT_EQ(system.particleCount(), 13);
}

TEST_F(ParticleCollisionTest, AFastParticleDoesNotPassThroughAThinCollider) {
    ParticleSystem& system = Stream();
    // In its first move the particle goes from z = 0 to 10, while the wall fills only 4.975 to
    // 5.025. A check of the positions at the ends of the move would miss it; the path between them
    // has to be tested.
    system.SetStartSpeed(600);  // 10 m per frame
    Collider& wall = Wall("Thin", 5, 0.05f);
    system.collision().enabled = true;
    system.collision().colliders = {&wall};
    // Takes back the rate set by Stream(), leaving a single particle to follow.
    system.SetRateOverTime(0);
    system.SetBursts({{0, 1}});
    Step(3);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_EQ(listener->others, std::vector<std::string>{"Thin"});
}

TEST_F(ParticleCollisionTest, AHandlerMayDestroyTheSystemAndDestroyedCollidersAreSkipped) {
    ParticleSystem& system = Stream();
    Ref<SceneObject> ball = SceneObject::Create("Ball");
    ball->transform().SetPosition({0, 0, 0.5f});
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->SetRadius(0.2f);
    Ref<SceneObject> gone = SceneObject::Create("Gone");
    Collider* goneCollider = gone->AddComponent<SphereCollider>();
    system.collision().enabled = true;
    system.collision().colliders = {goneCollider, sphere};
    // The module's list still names this object's collider, placed first, so the step has to get
    // past the dead entry to reach the ball.
    Destroy(gone);
    listener->destroyOnHit = true;
    Ref<SceneObject> object = &system.sceneObject();
    // The counter is shared by all listeners and tests, so it starts from 0 here. It replaces the
    // listener's own list, which goes away with the system.
    heard = 0;
    Step(12);
    EXPECT_FALSE(object);
    // The stream would send more particles into the ball within the 12 steps. One call shows that
    // the destroyed system reports no further hits.
    EXPECT_EQ(heard, 1);
}

TEST_F(ParticleCollisionTest, SystemsMayLeaveAndJoinDuringTheStep) {
    ParticleSystem& system = Stream();
    Collider& wall = Wall("Wall", 0.3f, 0.1f);
    system.collision().enabled = true;
    system.collision().colliders = {&wall};
    ParticleSystem& later = System("Later");
    later.SetBursts({{0, 2}});
    ParticleSystem& joining = System("Joining");
    joining.SetBursts({{0, 2}});
    // Inactive before the first step, so it has emitted nothing when the listener switches it on.
    joining.sceneObject().SetActive(false);
    listener->switchOff = &later.sceneObject();
    listener->switchOn = &joining.sceneObject();
    Step(4);  // the first particle, born in step 1, enters the wall (face at 0.25) in step 4
    // The hit switches two other systems while the step is still under way: Later loses the two
    // particles it had, and Joining is playing at once but waits for the next step to emit.
    ASSERT_EQ(listener->others.size(), 1u);
    EXPECT_FALSE(later.isPlaying());
    EXPECT_EQ(later.particleCount(), 0);
    EXPECT_TRUE(joining.isPlaying());
    EXPECT_EQ(joining.particleCount(), 0);  // joins with the next step
    Step();
    EXPECT_EQ(joining.particleCount(), 2);
}

TEST_F(ParticleSystemTest, AResetWithLiveSystemsLeavesNothingBehind) {
    System().SetBursts({{0, 3}});
    Step();
    // Replaces the engine while a system with three live particles exists. The steps after it must
    // run without touching that system, and the new one must count its own single particle alone.
    FreshEngine();
    Step(2);
    ParticleSystem& again = System();
    again.SetBursts({{0, 1}});
    Step();
    EXPECT_EQ(again.particleCount(), 1);
}

}  // namespace
}  // namespace test
