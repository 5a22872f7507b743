/*
 * Keeps one weapon model on the shop's stage in step with the equipped skin. Show listens to the
 * screen's section changes and to both skin stores, then places the first model itself. Each of
 * these paths ends in OnOnChangerUsedSkin, which removes the old model before it looks for a new
 * one, and Hide detaches the handlers.
 */
#include "meta/shop/WeaponShopGameStateEntity.h"

#include <memory>

#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/levels/LevelsManager.h"
#include "meta/shop/WeaponShopScreen.h"
#include "meta/skins/SwordSkinResourceHandler.h"
#include "meta/skins/WeaponSkinResourceHandler.h"

namespace game {

namespace {

constexpr const char* SwordGameMode = "sword";

Ref<WeaponShopScreen> ShopScreen() { return ScreensManager::Instance()->GetScreen<WeaponShopScreen>(); }

}  // namespace

void WeaponShopGameStateEntity::Show() {
    Super::Show();
    if (Ref<WeaponShopScreen> screen = ShopScreen())
        screen->OnSectionChanged.Add(this, &WeaponShopGameStateEntity::ChangeSection);
    Ref<WeaponSkinResourceHandler> weapons = WeaponSkinResourceHandler::Instance();
    Ref<SwordSkinResourceHandler> swords = SwordSkinResourceHandler::Instance();
    weapons->OnChangeUsedSkin.Add(this, &WeaponShopGameStateEntity::OnOnChangerUsedSkin);
    swords->OnChangeUsedSkin.Add(this, &WeaponShopGameStateEntity::OnOnChangerUsedSkin);
    Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel();
    const bool isSwordLevel = level && level->LevelGameMode() == SwordGameMode;
    // No event has come yet, so the first model is placed by hand: the used sword in a sword
    // level, the used gun in any other mode or with no level.
    OnOnChangerUsedSkin(isSwordLevel ? swords->UsedSkinReward() : weapons->UsedSkinReward());
}

// The screen and stores are looked up again rather than kept from Show, and each is checked before
// its handler is removed.
void WeaponShopGameStateEntity::Hide() {
    Super::Hide();
    if (Ref<WeaponShopScreen> screen = ShopScreen())
        screen->OnSectionChanged.Remove(this, &WeaponShopGameStateEntity::ChangeSection);
    if (Ref<WeaponSkinResourceHandler> weapons = WeaponSkinResourceHandler::Instance())
        weapons->OnChangeUsedSkin.Remove(this, &WeaponShopGameStateEntity::OnOnChangerUsedSkin);
    if (Ref<SwordSkinResourceHandler> swords = SwordSkinResourceHandler::Instance())
        swords->OnChangeUsedSkin.Remove(this, &WeaponShopGameStateEntity::OnOnChangerUsedSkin);
}

void WeaponShopGameStateEntity::ShowWeaponsShop(int sectionIndex) {
    GameStateManager::Instance()->SetGameState(GameState::Guns);
    auto info = std::make_shared<WeaponShopScreenShowInfo>();
    // The index travels to the screen in the show info, just as it was given.
    info->OpenSectionIndex = sectionIndex;
    ScreensManager::Instance()->ShowScreen<WeaponShopScreen>(info);
}

void WeaponShopGameStateEntity::ChangeSection(Ref<ShopSectionBase> section) {
    // An empty section leaves the present model standing, while a section without a used reward
    // clears the stage.
    if (section) OnOnChangerUsedSkin(section->UsedReward());
}

void WeaponShopGameStateEntity::OnOnChangerUsedSkin(Ref<ISkinReward> reward) {
    // Done before any check, so each early return below leaves an empty stage and not the previous
    // skin's model. Clearing the reference keeps the next call from destroying the same object
    // again.
    if (_currentWeapon) Destroy(_currentWeapon->sceneObject());
    _currentWeapon = nullptr;
    // Guns and swords share WeaponSkinInfo, so one cast serves both. No reward, no look or a look
    // of another type gives null and ends quietly, without an error.
    const auto* look = reward ? dynamic_cast<const WeaponSkinInfo*>(reward->SkinInfo()) : nullptr;
    if (!look) return;
    const Ref<Transform>& model = look->WeaponInfo.WeaponShopTemplate;
    if (!model) {
        Debug::LogError(sceneObject().name() + ": the skin " + reward->Id() + " has no WeaponInfo.WeaponShopTemplate");
        return;
    }
    if (!_weaponSpawnPoint) {
        Debug::LogError(sceneObject().name() + ": _weaponSpawnPoint is empty; no model is shown");
        return;
    }
    // The copy becomes a child of the spawn point, at its position and facing along its forward
    // direction.
    Ref<SceneObject> copy =
        Instantiate(model->sceneObject(), _weaponSpawnPoint->position(),
                    Quaternion::LookRotation(_weaponSpawnPoint->forward()), _weaponSpawnPoint.Get());
    if (copy) _currentWeapon = Ref<Transform>(&copy->transform());
}

void WeaponShopGameStateEntity::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_weaponSpawnPoint", _weaponSpawnPoint);
}

}  // namespace game
