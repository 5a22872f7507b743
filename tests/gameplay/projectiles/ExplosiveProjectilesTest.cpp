/*
 * Fires the content's grenade, arrow and ball and follows each from its launch to its end, through
 * real physics steps. Content() fetches the projectile's template and the base fixture's Fire()
 * takes an initialized copy from the pool. The tests then step frame by frame, because pushes,
 * ropes and timers take effect only as frames pass. Several tests repeat the shot, so that a later
 * copy has to behave like the first.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/time/TimeManager.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/projectiles/Arrow.h"
#include "gameplay/projectiles/BallBullet.h"
#include "gameplay/projectiles/Grenade.h"
#include "gameplay/projectiles/ProjectileFixture.h"
#include "gameplay/props/BreakableObject.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"

namespace game {
namespace {

// The content's grenade, arrow and ball, fired from warm pools at the content's enemies on real physics.
class ExplosiveProjectilesTest : public testing::ProjectileTest {
protected:
    // Returns the component on the loaded template itself, not on a copy: a field changed through
    // it reaches the copies that are made from it afterwards.
    template <class T>
    Ref<T> Content(const std::string& name) {
        Ref<SceneObject> source = Resources::LoadTemplate("Projectiles/" + name);
        EXPECT_TRUE(source) << name;
        return Ref<T>(source->GetComponent<T>());
    }

    // A free box on the Default layer, floating.
    static Ref<engine::Rigidbody> Prop(const Vector3& position) {
        Ref<SceneObject> prop = Box("Prop", LayersNames::Default, position, {0.5f, 0.5f, 0.5f});
        auto* body = prop->AddComponent<engine::Rigidbody>();
        // Without gravity the box gains speed only from the pushes, so its velocity measures them
        // directly.
        body->SetUseGravity(false);
        return Ref<engine::Rigidbody>(body);
    }

    // A reference to a destroyed enemy tests as false, so an enemy whose object is already gone
    // counts as dead and is not touched.
    static bool Alive(const Ref<Enemy>& enemy) { return enemy && enemy->IsAlive(); }
};

TEST_F(ExplosiveProjectilesTest, AGrenadeSparesItsTeamBreaksPropsAndPushesTwiceTwoAndThreeFramesLater) {
    Ref<Enemy> foe = ReadyEnemy({1.5f, 0, 1});
    // Placed as the foe's mirror image, 1.5 to the other side, so the distance to the blast is the
    // same and only the team can make the difference.
    Ref<Enemy> friendly = ReadyEnemy({-1.5f, 0, 1}, CharacterTeam::Player);
    Ref<SceneObject> crate = Instantiate(*Resources::LoadTemplate("Props/Crate"), Vector3(0, 0.5f, 2.5f), Quaternion::identity());
    Ref<engine::Rigidbody> prop = Prop({0, 1, -1.5f});
    Step();
    Ref<Grenade> grenade = Fire(Content<Grenade>("Grenade"), {0, 1, 1});
    grenade->Explosion();
    EXPECT_FALSE(Alive(foe));
    EXPECT_TRUE(Alive(friendly)) << "its own team is spared";
    EXPECT_TRUE(crate->GetComponent<BreakableObjects::BreakableObject>()->IsTriggered());
    EXPECT_TRUE(grenade->IsDestroyed());

    grenade->Explosion();  // back in its pool: no second blast
    // The pushes come in the delayed calls of frames +2 and +3; each force acts at the next physics step.
    Step(2);
    EXPECT_EQ(prop->velocity(), Vector3::zero()) << "nothing before the push of +2 has had its step";
    Step();
    const Vector3 first = prop->velocity();
    ASSERT_GT(first.magnitude(), 0);
    Step();
    // The second push adds the same change as the first, so the speed doubles, within 5 percent of
    // one push.
    EXPECT_NEAR(prop->velocity().magnitude(), 2 * first.magnitude(), 0.05f * first.magnitude()) << "the same push again";
    // Taken once both pushes are in. A second blast from the repeated Explosion() call would
    // change the velocity during the next three frames.
    const Vector3 after = prop->velocity();
    Step(3);
    EXPECT_NEAR((prop->velocity() - after).magnitude(), 0, 1e-3f) << "one explosion only";
}

// The launch is the velocity change the force gives over one step at scale 1, whatever the scale, even 0.
TEST_F(ExplosiveProjectilesTest, TheGrenadeLeavesAtTheSameSpeedAtEveryTimeScale) {
    auto source = Content<Grenade>("Grenade");
    // Built from the unscaled fixed step, so one number serves every scale. A launch that used the
    // scaled step would fall to a quarter of it at scale 0.25.
    const float expected = source->_speed * TimeManager::Instance().BaseFixedDeltaTime() / 1.0f;
    for (float scale : {1.0f, 0.25f, 0.0f}) {
        SCOPED_TRACE(scale);
        TimeManager::Instance().SetTimeScale(scale);
        Ref<Grenade> grenade = Fire(source, {0, 5, 0});
        Step(2);
        const Ref<engine::Rigidbody> body(grenade->GetComponent<engine::Rigidbody>());
        // At scale 0 no physics step runs, so the launch stays pending. Raising the scale to 0.5
        // lets one step through, and the full speed must appear then.
        if (scale == 0) {
            EXPECT_EQ(body->velocity(), Vector3::zero()) << "no step, no launch yet";
            TimeManager::Instance().SetTimeScale(0.5f);
            Step();
        }
        EXPECT_NEAR(body->velocity().z, expected, 1e-3f);
        // The grenade is ended and the scale put back to 1, so the next round starts from the same
        // state.
        grenade->DestroyBullet(true, false);
        TimeManager::Instance().SetTimeScale(1);
        Step();
    }
}

TEST_F(ExplosiveProjectilesTest, ThreeArrowsInARowEachHangABodyOnABalloonAndBlowItUp) {
    auto source = Content<Arrow>("Arrow");
    for (int shot = 0; shot < 3; ++shot) {
        SCOPED_TRACE(shot);
        Ref<Enemy> enemy = ReadyEnemy({0, 0, 4});
        Ref<Arrow> arrow = Fire(source, {0, 1.1f, 0});
        for (int frame = 0; frame < 30 && !arrow->IsHit(); ++frame) Step();
        ASSERT_TRUE(arrow->IsHit());
        EXPECT_FALSE(arrow->IsHung());
        Step(45);  // past the 0.8 s pay-out
        EXPECT_TRUE(arrow->IsHung());
        EXPECT_NEAR(arrow->_ballJoint->connectedAnchor().y, arrow->_ropeLenght, 1e-3f) << "the rope paid out";
        EXPECT_TRUE(Alive(enemy));
        // Fetched while the arrow still exists. The reference turns false when the bomb is
        // destroyed, which is how the blast is seen below.
        Ref<ExplodeObject> bomb = arrow->_bomb;
        Step(80);  // past the 2.5 s flight
        EXPECT_FALSE(Alive(enemy));
        EXPECT_FALSE(bomb) << "the bomb went off";
        Step(80);  // the 4 s lifetime: the used copy is gone for good
        EXPECT_FALSE(arrow);
        // The body may outlast the blast, so it is removed to give the next arrow a clear flight
        // to a new enemy.
        if (enemy) Destroy(enemy->sceneObject());
        Step();
    }
}

TEST_F(ExplosiveProjectilesTest, AnArrowWithoutItsBombIsAnErrorAndSticksAsAPlainProjectile) {
    ExpectErrors();
    auto source = Content<Arrow>("Arrow");
    // Cleared on the template before firing, so the fired copy comes up without a bomb and reports
    // it as soon as it is initialized.
    source->_bomb = nullptr;
    Ref<SceneObject> wall = Box("Wall", LayersNames::Default, {0, 1, 3});
    Ref<Arrow> arrow = Fire(source, {0, 1, 0});
    EXPECT_TRUE(log.Contains("Arrow 'Arrow': field '_bomb' is missing"));
    Step(15);
    // A hit in the arrow's own sense would start the hanging; here it must end as a disabled,
    // stuck projectile.
    EXPECT_FALSE(arrow->IsHit());
    EXPECT_FALSE(arrow->enabled()) << "stuck";
    // The wall is 0.2 thick and centred at z = 3, so its near face is at 2.9. The tolerance
    // accepts an arrow root between 2.75 and 3.05.
    EXPECT_NEAR(arrow->_root->position().z, wall->transform().position().z - 0.1f, 0.15f) << "on the wall's face";
}

TEST_F(ExplosiveProjectilesTest, ABallSplatsItsBodyAtItsTimerButOnlyIfTheBodyStillLives) {
    auto source = Content<BallBullet>("Ball");
    // The body either lives until the timer or is killed while the ball sticks to it. In both
    // cases the ball must stay until its timer and then return to its pool.
    for (bool diesBefore : {false, true}) {
        SCOPED_TRACE(diesBefore);
        Ref<Enemy> enemy = ReadyEnemy({0, 0, 3});
        Ref<BallBullet> ball = Fire(source, {0, 1.2f, 0});
        for (int frame = 0; frame < 50 && !ball->StuckCharacter(); ++frame) Step();
        ASSERT_EQ(ball->StuckCharacter(), Ref<CharacterBase>(enemy.Get())) << "stuck to the body";
        EXPECT_TRUE(Alive(enemy));
        if (diesBefore) enemy->HealthComponent()->Kill(DamageType::Default, false);
        // The two waits close in on the timer from both sides: the ball is still there after 70
        // frames and gone 6 frames later.
        Step(70);
        EXPECT_FALSE(ball->IsDestroyed()) << "before the 1.5 s timer";
        Step(6);
        EXPECT_TRUE(ball->IsDestroyed()) << "back in its pool at the timer";
        EXPECT_FALSE(Alive(enemy));
        // Removes the body so that the second round's ball can only meet its own enemy.
        Destroy(enemy->sceneObject());
        Step();
    }
}

}  // namespace
}  // namespace game
