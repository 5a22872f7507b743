/*
 * Checks the object pools: one pool for each template name, kept as a child of the manager, with a
 * list of parked copies. A get takes a parked copy or makes a new one, places and activates it; a
 * return deactivates it, moves it under its pool and puts it in the list. Taken entries stay in
 * the list as holes, and much of the file pins down how holes are counted, skipped and refilled.
 * The last test covers two components that destroy their own object after a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/pools/AutoDestroyEntity.h"
#include "framework/core/pools/DestorySelf.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/core/pools/PoolUtils.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Counts its awakenings, so a test sees when a copy first comes alive.
class PooledProbe : public Behaviour {
    ENGINE_TYPE(PooledProbe, Behaviour)

public:
    // Stays 0 on a copy that was made but never activated, which is how the preload test tells
    // parked copies from used ones.
    int awoken = 0;

protected:
    void Awake() override { ++awoken; }
};

class PoolManagerTest : public test::EngineTest {
protected:
    // The base set-up comes first because the manager and the template are created in the engine
    // it prepares. The scale of 2 differs from the usual 1, so a scale restored from the template
    // can be recognised.
    void SetUp() override {
        EngineTest::SetUp();
        pools = PoolManager::Instance();
        bullet = SceneObject::CreateTemplate("Bullet");
        bullet->AddComponent<PooledProbe>();
        bullet->transform().SetLocalScale({2, 2, 2});
    }
    ObjectsPool& Pool() { return pools->PoolForObject(*bullet); }

    Ref<PoolManager> pools;
    Ref<SceneObject> bullet;
};

TEST_F(PoolManagerTest, APoolIsMadeOnceUnderTheManagerAndCopiesCarryTheTemplateName) {
    Ref<SceneObject> first = pools->GetFromPool(bullet);
    ObjectsPool& pool = Pool();
    EXPECT_EQ(pool.sceneObject().name(), "BulletPool");
    EXPECT_EQ(pool.transform().parent(), &pools->transform());
    EXPECT_EQ(first->name(), "Bullet");
    EXPECT_FALSE(pool.TargetObject()->activeSelf());

    // A copy's own name (and a copy of a copy) leads to the same pool.
    Ref<SceneObject> clone = Instantiate(*first);
    // The pool is found by name with the "(Clone)" ending left off, so "Bullet(Clone)" leads to
    // "BulletPool" and no second pool appears under the manager.
    EXPECT_EQ(clone->name(), "Bullet(Clone)");
    EXPECT_EQ(&pools->PoolForObject(*clone), &pool);
    EXPECT_EQ(pools->transform().childCount(), 1);
}

TEST_F(PoolManagerTest, GetsPlaceTheCopyAndACopyMadeOnDemandIsListedOnlyOnceReturned) {
    Ref<SceneObject> parent = SceneObject::Create("SpawnRoot");
    // The parent is moved away from the origin so that world and local placement differ. The copy
    // must stand at (1, 2, 3) in the world; taken as a local position, the same values would put
    // it at (11, 2, 3).
    parent->transform().SetPosition({10, 0, 0});
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    Ref<SceneObject> copy = pools->GetFromPool(bullet, {1, 2, 3}, turn, &parent->transform());
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->GetComponent<PooledProbe>()->awoken, 1);
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_TRUE(Vector3::Distance(copy->transform().position(), {1, 2, 3}) < 1e-5f);
    EXPECT_TRUE(Quaternion::Angle(copy->transform().rotation(), turn) < 1e-3f);
    // A copy made on demand leaves no hole behind, so the list is still empty while it is out.
    EXPECT_EQ(Pool().AvailableObjectsCount(), 0);

    // With no parent given, the copy goes to the top of the scene and not under the pool.
    Ref<SceneObject> loose = pools->GetFromPool(bullet, Vector3{0, 5, 0});
    EXPECT_EQ(loose->transform().parent(), nullptr);

    pools->ReturnToPool(copy);
    EXPECT_EQ(Pool().AvailableObjectsCount(), 1);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), &Pool().transform());
}

TEST_F(PoolManagerTest, GetsTakeTheFirstLiveEntryAndReturnsFillTheFirstHole) {
    pools->InitializePoolForObject(bullet, 3, true);
    ObjectsPool& pool = Pool();
    ASSERT_EQ(pool.AvailableObjectsCount(), 3);
    // The two gets take entries 0 and 1 in that order, which leaves [hole, hole, b].
    Ref<SceneObject> a = pools->GetFromPool(bullet);
    Ref<SceneObject> c = pools->GetFromPool(bullet);
    pools->ReturnToPool(a);                    // [a, hole, b]
    EXPECT_EQ(pools->GetFromPool(bullet), a);  // [hole, hole, b]
    pools->ReturnToPool(c);                    // [c, hole, b]
    // Still 3 although one entry is a hole: the count is the length of the list, not the number of
    // copies ready to hand out.
    EXPECT_EQ(pool.AvailableObjectsCount(), 3);
    EXPECT_EQ(pools->GetFromPool(bullet), c);
    Ref<SceneObject> b = pools->GetFromPool(bullet);
    EXPECT_NE(b, a);
    EXPECT_NE(b, c);
    // All out: a new copy, and the list does not grow.
    Ref<SceneObject> fresh = pools->GetFromPool(bullet);
    EXPECT_TRUE(fresh != a && fresh != b && fresh != c);
    EXPECT_EQ(pool.AvailableObjectsCount(), 3);

    // A copy destroyed while out leaves nothing behind; a destroyed parked copy is a hole that is skipped.
    Destroy(fresh);
    pools->ReturnToPool(b);
    // After the return the list is [b, hole, hole], and destroying b turns its entry into a hole
    // as well. The step lets the destruction take effect before the next return and get.
    Destroy(b);
    Step();
    pools->ReturnToPool(a);
    EXPECT_EQ(pools->GetFromPool(bullet), a);
}

TEST_F(PoolManagerTest, PreloadingWhenEmptyCountsHolesAsEntries) {
    pools->InitializePoolForObject(bullet, 2, true);
    pools->GetFromPool(bullet);
    pools->GetFromPool(bullet);
    // Both copies are out, so the list is [hole, hole]. Its length is 2, not 0, so the pool does
    // not count as empty and this call adds nothing.
    pools->InitializePoolForObject(bullet, 5, true);
    EXPECT_EQ(Pool().AvailableObjectsCount(), 2);
    // Without whenEmpty the new copies go into the holes first.
    pools->InitializePoolForObject(bullet, 3, false);
    // Two of the three new copies fill the holes and the third is appended, giving 3 and not 5.
    EXPECT_EQ(Pool().AvailableObjectsCount(), 3);
}

TEST_F(PoolManagerTest, AParkedCopyHasTheTemplatesScale) {
    Ref<SceneObject> copy = pools->GetFromPool(bullet);
    copy->transform().SetLocalScale({5, 5, 5});
    pools->ReturnToPool(copy);
    // The scale is put back on return, not at the next get, so it can be read while the copy is
    // still parked.
    EXPECT_EQ(copy->transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(PoolManagerTest, ReturningTwiceListsTheObjectOnce) {
    Ref<SceneObject> copy = pools->GetFromPool(bullet);
    pools->ReturnToPool(copy);
    pools->ReturnToPool(copy);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "already in the pool"), 1u);
    EXPECT_EQ(Pool().AvailableObjectsCount(), 1);
    Ref<SceneObject> first = pools->GetFromPool(bullet);
    // If the second return had listed the copy again, this get would hand out the same object to
    // two users.
    Ref<SceneObject> second = pools->GetFromPool(bullet);
    EXPECT_EQ(first, copy);
    EXPECT_NE(second, copy);
}

TEST_F(PoolManagerTest, MissingTemplatesAndObjectsAreLoggedAndChangeNothing) {
    ExpectErrors();
    Ref<SceneObject> gone = SceneObject::CreateTemplate("Gone");
    // The reference outlives its object, which gives the test a destroyed template beside the null
    // one. The step completes the destruction.
    Destroy(gone);
    Step();
    EXPECT_FALSE(pools->GetFromPool(nullptr));
    EXPECT_FALSE(pools->GetFromPool(gone));
    pools->InitializePoolForObject(gone, 3, false);
    // Two gets and one preload make three errors, while the two returns below are only warnings.
    EXPECT_EQ(log.Count(engine::LogType::Error, "PoolManager"), 3u);
    pools->ReturnToPool(nullptr);
    pools->ReturnToPool(gone);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "PoolManager"), 2u);
    // No pool may be made for a bad template, not even an empty one.
    EXPECT_EQ(pools->transform().childCount(), 0);
}

TEST_F(PoolManagerTest, ReturningAnObjectWithoutAPoolMakesOneFromIt) {
    Ref<SceneObject> stray = SceneObject::Create("Casing(Clone)");
    stray->transform().SetLocalScale({3, 3, 3});
    // No pool exists for this name yet, so the return makes one from the object itself and parks
    // it there.
    pools->ReturnToPool(stray);
    ObjectsPool& pool = pools->PoolForObject(*stray);
    EXPECT_EQ(pool.sceneObject().name(), "CasingPool");
    EXPECT_EQ(pool.AvailableObjectsCount(), 1);
    EXPECT_EQ(pools->GetFromPool(bullet)->name(), "Bullet");
    // The stray serves as the template here, and its name leads to the pool where it is the one
    // parked entry, so the get returns the stray itself.
    EXPECT_EQ(PoolUtils::GetFromPool(stray), stray);
}

TEST_F(PoolManagerTest, PoolUtilsInitializesOnlyWhenAskedOrForced) {
    PoolInitializeInfo info = PoolInitializeInfo::Default();
    EXPECT_FALSE(info.ShouldInitializeFromPool);
    EXPECT_EQ(info.PoolInitializeCount, 10);
    EXPECT_TRUE(info.InitializeWhenEmpty);
    info.PoolObject = bullet;
    info.PoolInitializeCount = 4;
    // Neither the flag in the info nor the force argument is set, so not even the pool is made.
    PoolUtils::Initialize(info, false);
    EXPECT_EQ(pools->transform().childCount(), 0);
    PoolUtils::Initialize(info, true);
    EXPECT_EQ(Pool().AvailableObjectsCount(), 4);
    info.ShouldInitializeFromPool = true;
    info.InitializeWhenEmpty = false;
    PoolUtils::Initialize(info, false);
    // The flag now allows it without force, and with InitializeWhenEmpty off another 4 copies join
    // the 4 already there.
    EXPECT_EQ(Pool().AvailableObjectsCount(), 8);
    for (int i = 0; i < Pool().transform().childCount(); ++i) {
        const SceneObject& parked = Pool().transform().GetChild(i)->sceneObject();
        EXPECT_FALSE(parked.activeSelf());
        // Preloaded copies are made inactive, so Awake waits for the first get.
        EXPECT_EQ(parked.GetComponent<PooledProbe>()->awoken, 0) << parked.name();
    }
}

TEST_F(PoolManagerTest, AWarmGetAndReturnAllocatesNothing) {
    // The name has 26 characters, more than the 15 or 22 that the common standard libraries store
    // inside a string object. Any copy of it made during a get or return would therefore show up
    // as an allocation.
    Ref<SceneObject> longName = SceneObject::CreateTemplate("ShotgunProjectileWithTrail");
    longName->AddComponent<PooledProbe>();
    Ref<SceneObject> root = SceneObject::Create("SpawnRoot");
    auto round = [&] {
        for (const Ref<SceneObject>& source : {bullet, longName}) {
            Ref<SceneObject> copy =
                pools->GetFromPool(source, Vector3{1, 2, 3}, Quaternion::identity(), &root->transform());
            pools->ReturnToPool(copy);
        }
    };
    // The first round makes the pools and the copies and may allocate. The counter starts after
    // it, so it sees just the reuse of parked copies.
    round();
    test::AllocationCounter allocations;
    round();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(PoolManagerTest, SelfDestroyingObjectsGoAfterTheirTimeInGameTime) {
    Ref<SceneObject> checked = SceneObject::Create("Checked");
    checked->AddComponent<DestorySelf>()->dtime = 0.1f;  // below zero in frame 7, checked in frame 10
    Ref<SceneObject> timed = SceneObject::Create("Timed");
    timed->AddComponent<AutoDestroyEntity>()->_destroyTime = 0.5f;
    Step(9);
    EXPECT_TRUE(checked);
    Step();
    EXPECT_FALSE(checked);

    // With the time scale at 0 the next 60 frames add no game time. In real time they would be a
    // full second, twice what the timed object has.
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_TRUE(timed);
    Time::SetTimeScale(1);
    Step(19);  // 28 frames of game time since its start
    EXPECT_TRUE(timed);
    // At 60 frames a second, 28 frames are about 0.47 s and 32 are about 0.53 s, so the limit of
    // 0.5 s falls between the two checks.
    Step(4);
    EXPECT_FALSE(timed);
}

}  // namespace
}  // namespace game
