/*
 * Breaks props by direct call, by contact, by volumes, by a passing character and by a shield's
 * last hit, then follows the events, the fragments and the removal of the prop. Crate assembles
 * the prop by hand, and the two Probe classes open the contact handlers so that tests can pass in
 * made-up contacts without running physics. IsTriggered tells that a break was accepted, while
 * IsBroken tells that the model itself gave way, and a prop without its model gets its events but
 * not the latter. The waits are counted in frames of 0.02 s, so another frame length would shift
 * the expected step counts. The last test covers the separate effect that a prop spawns on
 * contact.
 */
#include <string>
#include <vector>

#include "framework/core/effects/ParticleContainer.h"
#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/characters/health/ArmorComponent.h"
#include "gameplay/props/BreakableObject.h"
#include "gameplay/props/DestroyBreakableTrigger.h"
#include "gameplay/props/ObjectCollisionEffect.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace game {
namespace {

using BreakableObjects::BreakableObject;

// Lets a test hand the prop a contact of an exact speed.
class ProbeBreakable : public BreakableObject {
    ENGINE_TYPE(ProbeBreakable, BreakableObject)

public:
    using BreakableObject::OnCollisionEnter;
};

// Opens the handler in the same way, here so that a test can choose the layer touched and the
// contact point.
class ProbeCollisionEffect : public ObjectCollisionEffect {
    ENGINE_TYPE(ProbeCollisionEffect, ObjectCollisionEffect)

public:
    using ObjectCollisionEffect::OnCollisionEnter;
};

class BreakablesTest : public testing::CharacterContentTest {
protected:
    // A crate: a box collider and body, its model child "object", and a pre-broken template of three fragments.
    // Built inactive so the arming fields are set before it wakes.
    Ref<ProbeBreakable> Crate(float delay = -1, int frames = -1, bool withFragments = true) {
        Ref<SceneObject> broken = SceneObject::CreateTemplate("CrateBroken");
        Transform* pieces = &broken->transform();
        // Without fragments the pieces hang directly on the template's root. They still exist, but
        // a lookup of the "fragments" child finds nothing, which is the failure one test wants.
        if (withFragments) pieces = &SceneObject::Create("fragments", &broken->transform())->transform();
        for (int i = 0; i < 3; ++i) {
            Ref<SceneObject> piece = SceneObject::Create("piece", pieces);
            // The pieces sit at x = -1, 0 and 1, with y and z at 1. The adaptive scale test
            // derives its expected positions from these numbers.
            piece->transform().SetLocalPosition({static_cast<float>(i) - 1, 1, 1});
            piece->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
            piece->AddComponent<engine::Rigidbody>();
        }
        Ref<SceneObject> crate = SceneObject::Create("Crate");
        crate->SetActive(false);
        crate->SetLayer(engine::Layers::NameToLayer(LayersNames::Breakable));
        crate->transform().SetPosition({0, 5, 0});
        crate->AddComponent<engine::BoxCollider>();
        // Kinematic, so the crate stays at its height of 5 until a test moves it or hands it to
        // gravity.
        crate->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        // The break looks the model up by this name; a crate without such a child does not become
        // broken.
        SceneObject::Create("object", &crate->transform());
        Ref<ProbeBreakable> breakable(crate->AddComponent<ProbeBreakable>());
        breakable->fragments = Ref<Transform>(&broken->transform());
        // A value of -1 means no wait, for the seconds here and for the frames below.
        breakable->ignoreCollisionStartDelay = delay;
        breakable->ignoreCollisionStartFrames = frames;
        crate->SetActive(true);
        return breakable;
    }

    // The speed is the length of the relative velocity, which points straight down. The other
    // collider may be left null by tests that do not care about layers, and the list of contact
    // points is empty.
    static engine::Collision Contact(float speed, engine::Collider* other = nullptr) {
        return engine::Collision(other, nullptr, {0, -speed, 0}, {}, {});
    }

    Ref<SceneObject> Floor(std::string_view layer) {
        Ref<SceneObject> floor = SceneObject::Create("Floor");
        floor->SetLayer(engine::Layers::NameToLayer(layer));
        // Stands 20 units away from the crate on purpose: contacts are passed in by hand, so just
        // its collider and layer matter, and it must not cause real ones.
        floor->transform().SetPosition({20, 0, 0});
        floor->AddComponent<engine::BoxCollider>();
        return floor;
    }
};

// Both waits must be over, so the later one decides. 0.1 s is 5 frames: paired with 10 frames, the
// crate is unarmed at 9 and armed at 10. 0.3 s is 15 frames and outlasts the 3 frames beside it.
// For waits in seconds the exact frame, 5 or 15, is left unchecked, since a sum of float steps may
// fall on either side of the limit.
TEST_F(BreakablesTest, ContactsCountOnlyOnceBothArmingWaitsAreOver) {
    struct Case {
        const char* name;
        float delay;
        int frames;
        int notYet;  // frames after which it is still unarmed (-1: armed at once)
        int armed;   // frames after which it is armed
    };
    // Frames are 0.02 s.
    for (const Case& c : {Case{"no waits", -1, -1, -1, 0}, Case{"0.1 s", 0.1f, -1, 4, 6},
                          Case{"3 frames", -1, 3, 2, 3}, Case{"0.1 s and 10 frames", 0.1f, 10, 9, 10},
                          Case{"0.3 s and 3 frames", 0.3f, 3, 14, 16}}) {
        SCOPED_TRACE(c.name);
        Ref<ProbeBreakable> crate = Crate(c.delay, c.frames);
        if (c.notYet >= 0) {
            Step(c.notYet);
            EXPECT_FALSE(crate->CanCollision());
            // A speed of 50 is far above the durability, so the arming wait is the sole reason for
            // this contact to be refused.
            crate->OnCollisionEnter(Contact(50));
            EXPECT_FALSE(crate->IsTriggered()) << "a contact while arming is ignored";
            // Adds up to c.armed frames since creation. The row without waits skips this block and
            // has to be armed at once.
            Step(c.armed - c.notYet);
        }
        EXPECT_TRUE(crate->CanCollision());
    }
}

// The limit is strict: 5.0 holds and 5.01 breaks. The ignored layer is tried at 50, ten times the
// durability, so that speed cannot explain the refusal.
TEST_F(BreakablesTest, AContactBreaksOnlyAboveTheDurabilityAndNeverFromAnIgnoredLayer) {
    struct Case {
        const char* name;
        float speed;
        bool ignoredLayer;
        bool breaks;
    };
    for (const Case& c : {Case{"exactly the durability", 5.0f, false, false}, Case{"just above", 5.01f, false, true},
                          Case{"fast from an ignored layer", 50, true, false}}) {
        SCOPED_TRACE(c.name);
        Ref<ProbeBreakable> crate = Crate();
        Ref<SceneObject> floor = Floor(LayersNames::Ground);
        // The other rows touch the same Ground floor with the mask left at its default, which
        // shows that the layer is harmless until it is listed.
        if (c.ignoredLayer) crate->ignoredCollisionLayers = engine::Layers::GetMask({LayersNames::Ground});
        crate->OnCollisionEnter(Contact(c.speed, floor->GetComponent<engine::Collider>()));
        EXPECT_EQ(crate->IsTriggered(), c.breaks);
    }
}

TEST_F(BreakablesTest, WithDefaultsFragmentsLoseCollidersAtOneSecondAndGoAtTwoNeverKinematic) {
    Ref<ProbeBreakable> crate = Crate();
    std::vector<std::string> events;
    crate->OnBeforeBreak.Add([&] { events.push_back("before"); });
    crate->OnBreak.Add([&] { events.push_back("break"); });
    crate->TriggerBreak();
    // The second call must change nothing; the event list below would otherwise hold four entries.
    crate->TriggerBreak();
    EXPECT_EQ(events, (std::vector<std::string>{"before", "break"})) << "once";
    ASSERT_TRUE(crate->IsBroken()) << "the break's first step runs inside TriggerBreak";
    ASSERT_EQ(crate->FragmentsRigidbodies().size(), 3u);
    // Held in a Ref of its own so that the end of the test can see the copy disappear together
    // with the prop.
    Ref<SceneObject> copy = crate->Fragmentd();
    EXPECT_EQ(copy->transform().parent(), &crate->transform());
    Step();
    EXPECT_FALSE(crate->transform().Find("object")) << "the whole model is gone";
    EXPECT_FALSE(crate->GetComponent<engine::Collider>());
    EXPECT_FALSE(crate->GetComponent<engine::Rigidbody>());

    // Reaches the colliders through the fragments' bodies and dereferences them, so it relies on
    // colliders being switched off at one second and not removed.
    auto collidersOn = [&] {
        int on = 0;
        for (const Ref<engine::Rigidbody>& body : crate->FragmentsRigidbodies())
            on += body->GetComponent<engine::Collider>()->enabled() ? 1 : 0;
        return on;
    };
    // The single Step above counts too: 1 + 47 = 48 frames, or 0.96 s. The later checks fall at
    // 51, 97 and 101 frames, just before and just after the one and two second marks.
    Step(47);  // 0.96 s
    EXPECT_EQ(collidersOn(), 3);
    Step(3);  // 1.02 s
    EXPECT_EQ(collidersOn(), 0);
    Step(46);  // 1.94 s
    ASSERT_TRUE(crate);
    for (const Ref<engine::Rigidbody>& body : crate->FragmentsRigidbodies()) EXPECT_FALSE(body->isKinematic());
    Step(4);  // 2.02 s
    EXPECT_FALSE(crate) << "the prop goes with its copy";
    EXPECT_FALSE(copy);
}

TEST_F(BreakablesTest, AdaptiveScaleFitsTheFragmentsToTheScaledPropAndResetsItsScale) {
    Ref<ProbeBreakable> crate = Crate();
    crate->adaptiveScale = true;
    crate->transform().SetLocalScale({2, 1, 3});
    crate->TriggerBreak();
    // The scale expected is 0.95 of the prop's on each axis: 2, 1 and 3 become 1.9, 0.95 and 2.85.
    // Positions take the full scale, so the first piece goes from (-1, 1, 1) to (-2, 1, 3).
    const Vector3 scales[] = {{1.9f, 0.95f, 2.85f}, {1.9f, 0.95f, 2.85f}, {1.9f, 0.95f, 2.85f}};
    const Vector3 positions[] = {{-2, 1, 3}, {0, 1, 3}, {2, 1, 3}};
    for (size_t i = 0; i < 3; ++i) {
        // Index i has to mean the same piece as in Crate, so this also relies on the bodies being
        // listed in the order the pieces were made.
        const Transform& piece = crate->FragmentsRigidbodies()[i]->transform();
        EXPECT_LT(Vector3::Distance(piece.localScale(), scales[i]), 1e-5f) << i;
        EXPECT_LT(Vector3::Distance(piece.localPosition(), positions[i]), 1e-5f) << i;
    }
    // The fragments are children of the prop and already carry its scale. Left at (2, 1, 3), the
    // prop would apply it a second time and 1.9 would show as 3.8.
    EXPECT_EQ(crate->transform().localScale(), Vector3::one());
}

TEST_F(BreakablesTest, APropWithoutItsModelOrWithoutFragmentsBreaksAsFarAsItCan) {
    {
        SCOPED_TRACE("no \"object\" child: both events, nothing breaks visually");
        Ref<ProbeBreakable> crate = Crate();
        // Crate always adds the model, so it is taken out again here, and a frame passes before
        // the break looks for it.
        Destroy(crate->transform().Find("object")->sceneObject());
        Step();
        int events = 0;
        crate->OnBeforeBreak.Add([&] { ++events; });
        crate->OnBreak.Add([&] { ++events; });
        crate->TriggerBreak();
        EXPECT_EQ(events, 2);
        EXPECT_FALSE(crate->IsBroken());
        EXPECT_TRUE(crate->GetComponent<engine::Collider>());
    }
    {
        SCOPED_TRACE("a template without \"fragments\": an error naming the prop, broken bare");
        ExpectErrors();
        Ref<ProbeBreakable> crate = Crate(-1, -1, false);
        crate->TriggerBreak();
        EXPECT_TRUE(crate->IsBroken());
        EXPECT_TRUE(crate->FragmentsRigidbodies().empty());
        EXPECT_FALSE(crate->Fragmentd());
        EXPECT_TRUE(log.Contains("Crate")) << "the error names the prop";
        // 101 frames are 2.02 s, the same two second wait that ends a prop with fragments.
        Step(101);
        EXPECT_FALSE(crate) << "still removed after its wait";
    }
}

TEST_F(BreakablesTest, ADisabledOrInactivePropIgnoresTheBreakAndCanBreakLater) {
    for (bool inactive : {false, true}) {
        SCOPED_TRACE(inactive ? "inactive" : "disabled");
        Ref<ProbeBreakable> crate = Crate();
        // Two ways of being switched off: the whole object, or the component alone while its
        // object stays active.
        if (inactive) crate->sceneObject().SetActive(false);
        else crate->SetEnabled(false);
        crate->TriggerBreak();
        // A refused break must leave no mark. Repeated breaks are ignored, so a flag set here
        // would make the second TriggerBreak below do nothing.
        EXPECT_FALSE(crate->IsTriggered());
        if (inactive) crate->sceneObject().SetActive(true);
        else crate->SetEnabled(true);
        crate->TriggerBreak();
        EXPECT_TRUE(crate->IsBroken());
    }
}

TEST_F(BreakablesTest, ADestroyVolumeBreaksBreakablesThatEnterIt) {
    Ref<ProbeBreakable> crate = Crate();
    // Crate makes the body kinematic; gravity has to act on it here to carry it down from 2 into
    // the volume around the origin, with 60 frames, or 1.2 s, to do so.
    crate->GetComponent<engine::Rigidbody>()->SetIsKinematic(false);
    crate->transform().SetPosition({0, 2, 0});
    Ref<SceneObject> volume = SceneObject::Create("DestroyVolume");
    volume->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 4});
    volume->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    volume->AddComponent<DestroyBreakableTrigger>();
    Step(60);
    EXPECT_TRUE(crate->IsTriggered()) << "it fell into the volume";
}

TEST_F(BreakablesTest, ACharacterPassingABreakableVolumeBreaksIt) {
    Ref<Player> player = Spawn<Player>("Player");
    player->Initialize();
    Ref<ProbeBreakable> crate = Crate();
    crate->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    crate->transform().SetPosition({0, 1, 3});
    // The prop's own trigger path refuses every layer: only the character breaks it.
    crate->ignoredTriggerLayers = ~0;
    // The crate is moved and the player stands still. At 0.1 a frame, 60 frames would take it from
    // z = 3 to z = -3, and the loop stops as soon as it breaks.
    for (int i = 0; i < 60 && !crate->IsTriggered(); ++i) {
        crate->transform().SetPosition(crate->transform().position() - Vector3(0, 0, 0.1f));
        Step();
    }
    EXPECT_TRUE(crate->IsTriggered());
}

TEST_F(BreakablesTest, ABreakableShieldBreaksWhenItsLastHitLands) {
    Ref<Enemy> enemy = Spawn<Enemy>("EnemyShield");
    enemy->Initialize();
    Ref<ProbeBreakable> crate = Crate();
    Ref<ArmorComponent> shield = enemy->ShieldComponent();
    testing::SetField(*shield, "_breakable", Ref<BreakableObject>(crate.Get()));
    Step();
    // Read from the shield so that the content may change its strength. A shield of 3 takes two
    // blows in the loop and breaks the crate with the third. Zero is ruled out first, as there
    // would be no last hit to test.
    const int hits = shield->CurrentHealth();
    ASSERT_GT(hits, 0);
    for (int hit = 1; hit < hits; ++hit) shield->Damage(ArmorDamageInfo{});
    EXPECT_FALSE(crate->IsTriggered());
    shield->Damage(ArmorDamageInfo{});
    EXPECT_TRUE(crate->IsTriggered());
}

TEST_F(BreakablesTest, AContactEffectFollowsTheFirstMatchingMaskAndWaitsTwoRealSecondsFromCreation) {
    Ref<SceneObject> sparkTemplate = SceneObject::CreateTemplate("Spark");
    Ref<ParticleSystem> spark(sparkTemplate->AddComponent<ParticleSystem>());
    sparkTemplate->AddComponent<ParticleContainer>();
    Ref<CollisionEffectSettings> settings = DataAsset::Create<CollisionEffectSettings>();
    CollisionEffectInfo ground;
    ground.Effect.SourceEffect = spark;
    ground.LayerMask = engine::Layers::GetMask({LayersNames::Ground});
    settings->CollisionEffects = {ground};

    Ref<SceneObject> prop = SceneObject::Create("Bottle");
    Ref<ProbeCollisionEffect> effect(prop->AddComponent<ProbeCollisionEffect>());
    effect->_effectSettings = settings;
    Ref<SceneObject> floor = Floor(LayersNames::Ground);
    // The same box on another layer; its place is irrelevant, because contacts are compared by
    // layer.
    Ref<SceneObject> wall = Floor(LayersNames::Default);
    auto contact = [&](const Ref<SceneObject>& other) {
        const engine::ContactPoint point({1, 2, 3}, Vector3::up(), 0, nullptr, nullptr);
        return engine::Collision(other->GetComponent<engine::Collider>(), nullptr, {}, {}, {point});
    };
    // Searches below the prop, so a spawned effect is expected to be its child.
    auto spawned = [&] { return prop->GetComponentInChildren<ParticleSystem>(); };

    Step(50);  // 1 s
    effect->OnCollisionEnter(contact(floor));
    EXPECT_FALSE(spawned()) << "too soon after creation";
    // 50 + 51 = 101 frames, or 2.02 s since creation. Had the early contact restarted the wait,
    // just 1.02 s would have passed and the floor contact below would be refused too.
    Step(51);
    // Tried before the matching contact in the same frame: a contact that finds no entry must not
    // use up the effect or start a new wait.
    effect->OnCollisionEnter(contact(wall));
    EXPECT_FALSE(spawned()) << "no entry holds the layer";
    effect->OnCollisionEnter(contact(floor));
    ParticleSystem* copy = spawned();
    ASSERT_TRUE(copy);
    EXPECT_LT(Vector3::Distance(copy->transform().position(), {1, 2, 3}), 1e-5f);
    EXPECT_LT(Vector3::Distance(copy->transform().forward(), Vector3::down()), 1e-5f) << "facing against the normal";
}

}  // namespace
}  // namespace game
