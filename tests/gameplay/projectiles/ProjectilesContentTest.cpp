#include <gtest/gtest.h>

#include "gameplay/projectiles/ProjectileFixture.h"

namespace game {
namespace {

class ProjectilesContentTest : public testing::ProjectileTest {};

// Every projectile of the content loads with its kind at the root, sweeps no trigger volume, and a shot from its pool
// flies (the shell ends at once, its pellets fly on).
TEST_F(ProjectilesContentTest, EveryProjectileLoadsFliesAndSweepsNoTriggers) {
    struct Row {
        const char* name;
        const char* kind;
    };
    const Row rows[] = {{"Bullet", "DirectionalBullet"}, {"Pellet", "ShotgunBullet"}, {"Shell", "Buckshot"},
                        {"BossBullet", "BossBullet"},     {"BurgerBullet", "BurgerGunBullet"}, {"Knife", "Knife"}};
    const int trigger = 1 << engine::Layers::NameToLayer(LayersNames::Trigger);
    float x = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ref<SceneObject> source = Resources::LoadTemplate(std::string("Projectiles/") + row.name);
        ASSERT_TRUE(source);
        Ref<BulletBase> bullet(source->GetComponent<BulletBase>());
        ASSERT_TRUE(bullet);
        EXPECT_EQ(bullet->TypeName(), row.kind);
        EXPECT_EQ(bullet->_hitLayers & trigger, 0);
        auto shot = Fire(bullet, {x, 30, 0});
        shot->SetIsWeaponSpawn(true);
        Step(2);
        EXPECT_EQ(shot->IsDestroyed(), std::string(row.kind) == "Buckshot");
        x += 5;
    }
}

}  // namespace
}  // namespace game
