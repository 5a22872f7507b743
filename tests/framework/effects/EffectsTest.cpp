/*
 * Spawns particle effects from a template, from objects standing in a scene and from an asset, and
 * checks where each copy lands, how long it plays and how it goes back to its object pool. The
 * fixture builds a template with a predictable burst and a description that points to it; a test
 * adjusts that description first and then spawns, getting a shared handle to the copy. Frames are
 * then advanced with Step, and IsParked tells whether the copy is back in the template's pool. A
 * handle stays readable after its effect has ended, and the tests rely on that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/effects/AssetEffectSpawner.h"
#include "framework/core/effects/CompleteParticles.h"
#include "framework/core/effects/Effect.h"
#include "framework/core/effects/EffectSpawner.h"
#include "framework/core/effects/EffectsManager.h"
#include "framework/core/effects/EffectsUtils.h"
#include "framework/core/effects/ParticleContainer.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/core/startup/Boot.h"
#include "framework/statistics/SaveDirectoryTest.h"
#include "platform/storage/SaveFiles.h"
#include "support/EngineTest.h"
#include "support/SampleCommonLevel.h"

namespace game {
namespace {

class EffectsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Ref<SceneObject> blood = SceneObject::CreateTemplate("Blood");
        source = blood->AddComponent<ParticleSystem>();
        // One burst of four and no steady rate make the particle count exact. The ten second
        // particle lifetime is longer than the five seconds the effect lasts by default, so a
        // count of 0 at the end shows that the return cleared the particles, not that they
        // expired.
        source->SetBursts({{0, 4}});
        source->SetRateOverTime(0);
        source->SetStartLifetime(10);
        blood->AddComponent<ParticleContainer>();
        info.SourceEffect = source;
        spawnPoint = SceneObject::Create("SpawnPoint");
        // Away from the origin, so a copy that was parented but not moved would be noticed.
        spawnPoint->transform().SetPosition({1, 2, 3});
    }
    // The pool is looked up by the template's object, so this and IsParked only fit effects
    // spawned from `source`, not from other scene objects.
    ObjectsPool& Pool() { return PoolManager::Instance()->PoolForObject(source->sceneObject()); }
    // Parked: inactive and listed in its pool.
    bool IsParked(const SpawnedEffect& spawned) {
        // Reads the copy through the handle even after the effect has ended. If another spawn has
        // taken the same copy since, the answer describes that newer use.
        const SceneObject& copy = spawned.Effect()->sceneObject();
        return !copy.activeSelf() && copy.transform().parent() == &Pool().transform();
    }
    std::shared_ptr<SpawnedEffect> Spawn() { return EffectsUtils::Spawn(info, &spawnPoint->transform()); }

    Ref<ParticleSystem> source;
    EffectSpawnInfo info;
    Ref<SceneObject> spawnPoint;
};

TEST_F(EffectsTest, ATemplateEffectPlaysAtTheSpawnPointAndReturnsAfterItsLifetime) {
    std::shared_ptr<SpawnedEffect> spawned = Spawn();
    ASSERT_TRUE(spawned);
    Ref<ParticleSystem> effect = spawned->Effect();
    EXPECT_NE(effect, source);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_TRUE(effect->sceneObject().activeInHierarchy());
    EXPECT_EQ(effect->transform().parent(), &spawnPoint->transform());
    EXPECT_TRUE(Vector3::Distance(effect->transform().position(), {1, 2, 3}) < 1e-5f);
    EXPECT_EQ(spawned->ParticleContainer(), effect->GetComponent<ParticleContainer>());
    // The burst comes out on the first simulated frame, not inside the spawn call.
    Step();
    EXPECT_EQ(effect->particleCount(), 4);

    // Sixty frames make a second and the default lifetime is 5 s, or 300 frames. With the single
    // step above this reaches frame 299, where the copy must still be out; the next two steps
    // reach 301 and it must be parked.
    Step(5 * 60 - 2);
    EXPECT_FALSE(IsParked(*spawned));
    Step(2);
    EXPECT_TRUE(IsParked(*spawned));
    EXPECT_TRUE(spawned->IsDestroyed());
    EXPECT_EQ(effect->particleCount(), 0);

    // The next spawn reuses the parked copy.
    EXPECT_EQ(Spawn()->Effect(), effect);
}

TEST_F(EffectsTest, TheLifetimeRunsOnTheClockTheInfoNames) {
    struct Case {
        bool unscaled;
        float timeScale;
        bool returned;
    };
    // The rows run for 62 frames, about 1.03 s of real time, against a lifetime of 1 s. At scale
    // 0.5 only about 0.52 s of scaled time passes, so the last row can return its copy only if the
    // unscaled clock is used.
    const Case cases[] = {{false, 1, true}, {false, 0, false}, {true, 0, true}, {true, 0.5f, true}};
    for (const Case& c : cases) {
        FreshEngine();
        // The template, pool and spawn point are rebuilt by hand for the new engine. `info`
        // survives from one case to the next, so each field a case depends on is assigned again
        // below.
        SetUp();
        info.LifeTime = 1;
        info.IsUnscaled = c.unscaled;
        std::shared_ptr<SpawnedEffect> spawned = Spawn();
        Time::SetTimeScale(c.timeScale);
        Step(62);
        EXPECT_EQ(IsParked(*spawned), c.returned) << c.unscaled << " " << c.timeScale;
    }
}

TEST_F(EffectsTest, WithoutAutoDestroyTheEffectPlaysUntilEndedAndEndsOnce) {
    info.ShouldAutoDestroy = false;
    std::shared_ptr<SpawnedEffect> spawned = Spawn();
    // Ten seconds, twice the default lifetime, so a lifetime that still ran would have parked the
    // copy.
    Step(600);
    EXPECT_FALSE(IsParked(*spawned));
    spawned->DestroyEffectImmediate(false);
    // The repeated end must be ignored. Returning the copy a second time would make the pool log
    // its complaint, and a double entry could later hand one copy to two spawns.
    spawned->DestroyEffectImmediate(false);
    EXPECT_TRUE(IsParked(*spawned));
    EXPECT_EQ(Pool().AvailableObjectsCount(), 1);
    EXPECT_FALSE(log.Contains("already in the pool"));

    // Ending through the manager also counts as the handle's one end.
    std::shared_ptr<SpawnedEffect> other = Spawn();
    EffectsManager::Instance()->DestroyEffect(*other);
    EXPECT_TRUE(other->IsDestroyed());
    // The handle already knows it was ended through the manager, so this call has nothing left to
    // return.
    other->DestroyEffect(0, false);
    EXPECT_FALSE(log.Contains("already in the pool"));
}

TEST_F(EffectsTest, ACancelledEndKeepsTheEffect) {
    std::shared_ptr<SpawnedEffect> spawned = Spawn();
    spawned->DestroyEffect(2, false);
    // Cancels the requested end at 2 s and also the automatic one at 5 s: the six seconds stepped
    // next pass both moments and the copy is still out.
    spawned->CancelDestroy();
    Step(60 * 6);
    EXPECT_FALSE(IsParked(*spawned));
    // A cancelled handle can still be ended later. With true as the second argument emission stops
    // at once, while the copy goes back only after the delay: 0.5 s is 30 frames, and 31 are
    // stepped.
    spawned->DestroyEffect(0.5f, true);
    EXPECT_FALSE(spawned->Effect()->isEmitting());
    EXPECT_TRUE(spawned->Effect()->isPlaying());  // its particles fade out
    Step(31);
    EXPECT_TRUE(IsParked(*spawned));
}

TEST_F(EffectsTest, AStaleHandleLeavesTheCopyThatAnotherSpawnReuses) {
    info.ShouldAutoDestroy = false;
    std::shared_ptr<SpawnedEffect> old = Spawn();
    old->DestroyEffectImmediate(false);
    std::shared_ptr<SpawnedEffect> current = Spawn();
    // The rest of the test means something only if both handles point to the same copy, so reuse
    // is asserted first.
    ASSERT_EQ(current->Effect(), old->Effect());
    // The old handle had its end already. If these calls reached the shared copy, they would stop
    // or park an effect that now belongs to `current`.
    old->DestroyEffect(true);
    old->DestroyEffectImmediate(true);
    old->CancelDestroy();
    EXPECT_TRUE(current->Effect()->isEmitting());
    EXPECT_FALSE(IsParked(*current));
}

TEST_F(EffectsTest, AZeroLifetimeReturnsTheCopyAtOnce) {
    info.LifeTime = 0;
    std::shared_ptr<SpawnedEffect> spawned = Spawn();
    // No Step is needed: the copy is parked before Spawn returns, and the caller still gets a
    // handle rather than null. Zero means an immediate end; an effect without a time limit is
    // asked for with ShouldAutoDestroy.
    EXPECT_TRUE(IsParked(*spawned));
    EXPECT_FALSE(spawned->Effect()->isPlaying());
    EXPECT_EQ(Pool().AvailableObjectsCount(), 1);
}

TEST_F(EffectsTest, ASceneSourceShowsWhereItStandsFollowingItsParentOrStayingInTheWorld) {
    Ref<SceneObject> cart = SceneObject::Create("Cart");
    cart->transform().SetLocalScale({2, 2, 2});
    Ref<SceneObject> marker = SceneObject::Create("Smoke", &cart->transform());
    // Under a parent scaled by 2 the local height of 1 becomes a world height of 2, which the
    // position checks below use.
    marker->transform().SetLocalPosition({0, 1, 0});
    marker->AddComponent<ParticleSystem>();
    Ref<SceneObject> spawnerObject = SceneObject::Create("SmokeSpawner");
    // Kept inactive while its fields are filled in, so that activation sees the finished
    // description.
    spawnerObject->SetActive(false);
    auto* spawner = spawnerObject->AddComponent<EffectSpawner>();
    spawner->info.SourceEffect = marker->GetComponent<ParticleSystem>();
    spawner->info.ShouldAutoDestroy = false;
    spawnerObject->SetActive(true);
    EXPECT_FALSE(marker->activeSelf());  // the marker only marks the spot

    Ref<Transform> levelRoot = test::SampleCommonLevel()->SpawnObjectsRoot();

    std::shared_ptr<SpawnedEffect> following = EffectsUtils::Spawn(*spawner);
    // The same spawner serves both cases; the flag is changed between the two spawns and affects
    // only the second.
    spawner->info.UseSourceTransform = false;
    std::shared_ptr<SpawnedEffect> staying = EffectsUtils::Spawn(*spawner);
    Transform& follower = following->Effect()->transform();
    Transform& stayer = staying->Effect()->transform();
    // The marker itself was switched off, so the copy has to be activated rather than inherit that
    // state.
    EXPECT_TRUE(following->Effect()->sceneObject().activeInHierarchy());
    EXPECT_EQ(follower.parent(), &cart->transform());
    EXPECT_EQ(stayer.parent(), levelRoot.Get());
    // The level root does not carry the cart's scale, so the copy must keep the source's world
    // scale of 2 by itself.
    EXPECT_TRUE(Vector3::Distance(stayer.lossyScale(), {2, 2, 2}) < 1e-4f);

    cart->transform().SetPosition({5, 0, 0});
    // The follower moves with the cart to (5, 0 + 2 * 1, 0) = (5, 2, 0), while the copy under the
    // level root stays at (0, 2, 0).
    EXPECT_TRUE(Vector3::Distance(follower.position(), {5, 2, 0}) < 1e-4f);
    EXPECT_TRUE(Vector3::Distance(stayer.position(), {0, 2, 0}) < 1e-4f);
}

TEST_F(EffectsTest, ASpawnerPreloadsItsPoolWhenItsDescriptionAsks) {
    Ref<SceneObject> object = SceneObject::Create("Spawner");
    object->SetActive(false);
    auto* spawner = object->AddComponent<EffectSpawner>();
    spawner->info = info;
    spawner->poolInitializeInfo.ShouldInitializeFromPool = true;
    spawner->poolInitializeInfo.PoolInitializeCount = 3;
    object->SetActive(true);
    EXPECT_EQ(Pool().AvailableObjectsCount(), 3);
    // The test leaves PoolObject unset; the spawner fills it from its source effect.
    EXPECT_EQ(spawner->poolInitializeInfo.PoolObject, &source->sceneObject());
    spawner->Preload(true);  // a list with entries is filled no further
    EXPECT_EQ(Pool().AvailableObjectsCount(), 3);
}

TEST_F(EffectsTest, MissingSources) {
    EXPECT_EQ(EffectsUtils::Spawn(EffectSpawnInfo{}, &spawnPoint->transform()), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Can't find effect"), 1u);

    Ref<AssetEffectSpawner> empty = DataAsset::Create<AssetEffectSpawner>();
    EXPECT_EQ(empty->Spawn(Vector3::zero(), Quaternion::identity()), nullptr);
    // The count is still 1 from the first spawn: an asset without a source returns null without
    // adding this warning.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Can't find effect"), 1u);
}

TEST_F(EffectsTest, AnAssetSpawnerPlacesItsEffect) {
    Ref<AssetEffectSpawner> asset = DataAsset::Create<AssetEffectSpawner>();
    asset->_spawnInfo = info;
    std::shared_ptr<SpawnedEffect> spawned = asset->Spawn({4, 0, 4}, Quaternion::Euler(0, 90, 0));
    ASSERT_TRUE(spawned);
    Transform& copy = spawned->Effect()->transform();
    EXPECT_EQ(copy.parent(), nullptr);  // no container spawn root
    EXPECT_TRUE(Vector3::Distance(copy.position(), {4, 0, 4}) < 1e-5f);

    std::shared_ptr<SpawnedEffect> under = asset->Spawn({0, 1, 0}, Quaternion::identity(), &spawnPoint->transform());
    EXPECT_EQ(under->Effect()->transform().parent(), &spawnPoint->transform());
    // The position is in world space even when a parent is given. Taken as local to the spawn
    // point at (1, 2, 3), it would have ended at (1, 3, 3).
    EXPECT_TRUE(Vector3::Distance(under->Effect()->transform().position(), {0, 1, 0}) < 1e-5f);
}

TEST_F(EffectsTest, AnEffectReplaysItsSystemsAndCompleteParticlesPlaysItsOwn) {
    Ref<SceneObject> root = SceneObject::Create("Firework");
    auto* effect = root->AddComponent<Effect>();
    auto* top = root->AddComponent<ParticleSystem>();
    Ref<SceneObject> child = SceneObject::Create("Spark", &root->transform());
    auto* spark = child->AddComponent<ParticleSystem>();
    effect->ReloadParticleSystems();
    // The list holds the system on the root itself as well as the one on its child.
    ASSERT_EQ(effect->particleSystems.size(), 2u);
    // Lets both clocks move off zero, so that the zero times below can only come from Replay.
    Step(10);
    effect->Replay();
    EXPECT_FLOAT_EQ(top->time(), 0);
    EXPECT_FLOAT_EQ(spark->time(), 0);
    EXPECT_TRUE(spark->isEmitting());

    auto* complete = root->AddComponent<CompleteParticles>();
    EXPECT_EQ(CompleteParticles::Instance(), complete);
    complete->SetActiveParticles(true);  // nothing to play yet
    complete->particle = spark;
    complete->SetActiveParticles(false);
    EXPECT_FALSE(spark->isEmitting());
    complete->SetActiveParticles(true);
    EXPECT_TRUE(spark->isEmitting());
}

using EffectsContentTest = testing::SaveDirectoryTest;

// The booted game spawns its hit sparks from content, and the copy goes back to its pool after the asset's lifetime.
TEST_F(EffectsContentTest, TheGamesHitSparksPlayAndGoBackToTheirPool) {
    ASSERT_TRUE(Boot(GAME_CONTENT_DIR, engine::SaveFiles::directory()));
    Step(3);
    Ref<AssetEffectSpawner> sparks = Resources::Load<AssetEffectSpawner>("Effects/HitSparksSpawner");
    ASSERT_TRUE(sparks);
    std::shared_ptr<SpawnedEffect> spawned = sparks->Spawn({0, 1, 0}, Quaternion::identity());
    ASSERT_TRUE(spawned);
    ASSERT_TRUE(spawned->ParticleContainer());
    // The container on the copy must list the copy's own system, not the one in the source asset.
    EXPECT_EQ(spawned->ParticleContainer()->Particles(), std::vector<Ref<ParticleSystem>>{spawned->Effect()});
    Step();
    EXPECT_EQ(spawned->Effect()->particleCount(), 12);
    // With the step above this makes 61 frames, just over one second.
    Step(60);
    EXPECT_TRUE(spawned->IsDestroyed());
    EXPECT_FALSE(spawned->Effect()->sceneObject().activeSelf());
}

}  // namespace
}  // namespace game
