#pragma once

#include <string>
#include <vector>

#include "framework/core/pools/PoolManager.h"
#include "gameplay/characters/CharacterFixture.h"
#include "gameplay/projectiles/BulletBase.h"
#include "platform/physics/BoxCollider.h"

namespace game::testing {

// Projectiles made in code and fired from warm pools at the content's characters and at plain boxes.
class ProjectileTest : public CharacterContentTest {
protected:
    void SetUp() override {
        CharacterContentTest::SetUp();
        Ground();
    }

    static int Mask(std::initializer_list<std::string_view> layers) {
        int mask = 0;
        for (std::string_view layer : layers) mask |= 1 << engine::Layers::NameToLayer(layer);
        return mask;
    }

    // A projectile template of the kind (named apart from the others, as pools are keyed by name): 20 m/s, it ends at an ordinary hit, it sweeps the body parts and the
    // props'.
    template <class T>
    Ref<T> Template(const std::string& name = "Bullet") {
        Ref<SceneObject> object = SceneObject::CreateTemplate(name + std::to_string(templates++));
        auto* bullet = object->AddComponent<T>();
        bullet->_speed = 20;
        bullet->_isDestroy = true;
        bullet->_damageInfo.DamageType = DamageType::Default;
        bullet->_damageInfo.Damage = 1;
        bullet->_hitLayers = Mask({LayersNames::Ragdoll, LayersNames::Breakable,
                                   LayersNames::Obstacle, LayersNames::Armor, LayersNames::Default});
        return Ref<T>(bullet);
    }

    // A pooled copy placed, turned, stamped and only then initialized, as a weapon fires it.
    template <class T>
    Ref<T> Fire(const Ref<T>& source, const Vector3& position, const Quaternion& rotation = Quaternion::identity(),
                CharacterTeam team = CharacterTeam::Player) {
        Ref<SceneObject> copy =
            PoolManager::Instance()->GetFromPool(Ref<SceneObject>(&source->sceneObject()), position, rotation, nullptr);
        auto* bullet = copy->GetComponent<T>();
        bullet->Team = team;
        bullet->Initialize();
        return Ref<T>(bullet);
    }

    // A static box on the layer, its centre at the position.
    static Ref<SceneObject> Box(const std::string& name, std::string_view layer, const Vector3& position,
                                const Vector3& size = {2, 2, 0.2f}) {
        Ref<SceneObject> box = SceneObject::Create(name);
        box->SetLayer(engine::Layers::NameToLayer(layer));
        box->transform().SetPosition(position);
        box->AddComponent<engine::BoxCollider>()->SetSize(size);
        return box;
    }

    Ref<Enemy> ReadyEnemy(const Vector3& position, CharacterTeam team = CharacterTeam::Enemy) {
        Ref<Enemy> enemy = Spawn<Enemy>("EnemyRunner", position);
        SetField(*enemy, "_team", team);
        enemy->Initialize();
        Step();
        return enemy;
    }

    int templates = 0;
};

}  // namespace game::testing
