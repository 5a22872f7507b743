/*
 * Sets up a level with the game's real weapon, projectile and effect content, so that tests can
 * fire a gun and count what it launches. SetUp fills the resources before it creates the level,
 * and Gun() then builds a weapon owned by that level's player. Fire() and InFlight() meet at the
 * level's spawn root, where the shots are counted.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gameplay/levels/LevelsFixture.h"
#include "gameplay/projectiles/BulletBase.h"
#include "gameplay/weapons/WeaponBase.h"

namespace game::testing {

// The game's guns and projectiles in a level: a gun is made from its template, held by the player and fired.
class WeaponContentTest : public LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        const std::filesystem::path game = std::filesystem::path(GAME_CONTENT_DIR) / "Resources";
        for (const char* folder : {"Weapons", "Projectiles", "Effects"}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(game / folder)) {
                if (entry.is_regular_file())
                    WriteResource(std::filesystem::relative(entry.path(), game).string(), Read(entry.path()));
            }
        }
        // This file lies directly in Resources, outside the folders copied above, so it is written
        // separately.
        WriteResource("TapticSettings.asset", Read(game / "TapticSettings.asset"));
        WriteCatalogue({}, {{"Field", {{"Field_1"}}}});
        level_ = CreateSavedLevel();
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // T must be a component on the named template, and the name is given without its folder: "X"
    // loads "Weapons/X". The owner is set before Initialize.
    template <class T>
    Ref<T> Gun(const std::string& name) {
        Ref<SceneObject> copy = Instantiate(*Resources::LoadTemplate("Weapons/" + name));
        Ref<T> gun(copy->GetComponent<T>());
        gun->SetCharacterOwner(Ref<CharacterBase>(level_->Player().Get()));
        gun->Initialize();
        return gun;
    }

    // Projectiles of the kind in flight under the level's spawn root.
    template <class T = BulletBase>
    int InFlight() const {
        // A bullet can still be in the tree after it was destroyed, so those marked as destroyed
        // are left out of the count.
        int count = 0;
        for (T* bullet : level_->SpawnObjectsRoot()->GetComponentsInChildren<T>()) count += bullet->IsDestroyed() ? 0 : 1;
        return count;
    }

    // Aims at a fixed point 30 m along z at height 1 and drops any result, so a test judges the
    // shot by its effects.
    static void Fire(WeaponBase& gun) { gun.TryShot(Vector3(0, 1, 30), true); }

    Ref<LevelBase> level_;
};

}  // namespace game::testing
