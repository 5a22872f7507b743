#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/utils/LayersNames.h"
#include "framework/statistics/SaveDirectoryTest.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/Tank.h"
#include "platform/content/FileResources.h"
#include "platform/content/ProjectSettings.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"

namespace game::testing {

// Writes one declared field by name, as content does; the test fails when the object has no such field of that type.
template <class T>
void SetField(engine::Object& object, std::string_view name, const T& value) {
    struct Writer : engine::FieldVisitor {
        std::string_view target;
        const T* value;
        bool written = false;
        void OnField(const char* field, engine::FieldRef ref) override {
            if (target != field || ref.type != &engine::FieldTypeOf<T>()) return;
            ref.type->assign(ref.ptr, value);
            written = true;
        }
    } writer;
    writer.target = name;
    writer.value = &value;
    object.VisitFields(writer);
    ASSERT_TRUE(writer.written) << object.TypeName() << " has no field " << name << " of that type";
}

// A weapon that records the shots its holder asks for.
class RecordingWeapon : public WeaponBase {
    ENGINE_TYPE(RecordingWeapon, WeaponBase)

public:
    std::vector<Vector3> shots;
    void TryShot(const Vector3& point, bool) override { shots.push_back(point); }
};

// The game's own character templates on real physics: a ground box under them, the game's layers and content.
class CharacterContentTest : public SaveDirectoryTest {
protected:
    void SetUp() override {
        SaveDirectoryTest::SetUp();
        ASSERT_TRUE(engine::ProjectSettings::Load(GAME_CONTENT_DIR));
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
        clock().SetFrameDelta(0.02);
    }

    // A static box on the "Ground" layer whose top is at y = 0.
    static void Ground() {
        Ref<SceneObject> ground = SceneObject::Create("Ground");
        ground->SetLayer(engine::Layers::NameToLayer(LayersNames::Ground));
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
    }

    // A copy of Characters/<name> standing at the position, facing -z (toward a player coming from there).
    template <class T>
    static Ref<T> Spawn(const std::string& name, const Vector3& position = {}) {
        Ref<SceneObject> source = Resources::LoadTemplate("Characters/" + name);
        EXPECT_TRUE(source) << name;
        if (!source) return nullptr;
        Ref<SceneObject> copy = Instantiate(*source, position, Quaternion::Euler(0, 180, 0));
        return Ref<T>(copy->GetComponent<T>());
    }
};

}  // namespace game::testing
