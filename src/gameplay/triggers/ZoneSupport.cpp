/*
 * Gives the zones helpers that keep no state of their own, among them a tutorial in three steps.
 * ShowTutorial subscribes to the reader and returns a token, EndTutorial spends the token and
 * tells whether the screens may change, and CloseTutorial brings the game screen back. The caller
 * keeps the token between the steps.
 */
#include "gameplay/triggers/ZoneSupport.h"

#include <memory>

#include "framework/core/states/GameStateManager.h"
#include "framework/core/time/TimeManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/characters/Player.h"
#include "gameplay/input/CommonInputReader.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/TutorialScreenBase.h"
#include "gameplay/screens/TutorialShowInfo.h"
#include "gameplay/weapons/WeaponSettings.h"

namespace game::ZoneSupport {

std::optional<WeaponInfo> FindWeapon(const Component& zone, const std::string& name) {
    Ref<WeaponSettings> settings = WeaponSettings::Instance();
    // Missing settings and a missing row both end in the error below. A found row is copied into
    // the result, so the caller holds no pointer into the catalogue.
    if (const WeaponInfo* info = settings ? settings->GetWeaponInfo(name) : nullptr) return *info;
    Debug::LogError(std::string(zone.TypeName()) + " '" + zone.sceneObject().name() + "': weapon '" + name +
                    "' is not in the catalogue; the held weapon is only put away");
    return std::nullopt;
}

LevelBase* Level(const Component& zone) {
    if (LevelBase* level = zone.GetComponentInParent<LevelBase>(true)) return level;
    Debug::LogError(std::string(zone.TypeName()) + " on '" + zone.sceneObject().name() + "' stands in no level");
    return nullptr;
}

bool IsFinished() {
    Ref<GameStateManager> states = GameStateManager::Instance();
    // Without a state manager the level counts as not finished.
    return states && states->GameState() == GameState::Finish;
}

uint64_t ShowTutorial(const Component& zone, const Ref<CommonInputReader>& reader, Player* player, TutorialType type,
                      std::function<void(Vector2)> onPointerDown) {
    CommonInputReader* input = reader.Get();
    if (!input) {
        Debug::LogError(std::string(zone.TypeName()) + " '" + zone.sceneObject().name() +
                        "': _inputReader is missing; the tutorial is not shown");
        return 0;
    }
    // Paired with the Dispose in EndTutorial, so a shown tutorial has to be ended through that
    // function.
    input->Initialize();
    const uint64_t token = input->OnPointerDownEvent().Add(std::move(onPointerDown));
    if (player)
        if (auto holder = player->WeaponControllerBase()) {
            // The first call ends a drag in progress; without the second the holder would stay
            // blocked, as neither EndTutorial nor CloseTutorial frees it.
            holder->SetIsBlockWeapon(true);
            holder->SetIsBlockWeapon(false);
        }
    ScreensManager::Instance()->ShowScreen<TutorialScreenBase>(std::make_shared<TutorialShowInfo>(type));
    return token;
}

bool EndTutorial(const Ref<CommonInputReader>& reader, uint64_t token) {
    if (CommonInputReader* input = reader.Get()) {
        input->OnPointerDownEvent().Remove(token);
        input->Dispose();
    }
    if (!IsFinished()) return true;
    // The caller skips CloseTutorial on false, so the time scale has to be reset here as well.
    TimeManager::Instance().SetDefaultImmediate();
    return false;
}

void CloseTutorial() {
    ScreensManager::Instance()->ShowScreen<GameScreen>();
    TimeManager::Instance().SetDefaultImmediate();
}

}  // namespace game::ZoneSupport
