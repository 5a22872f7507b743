#include "gameplay/characters/animation/KillPlayerEventHandler.h"

#include "gameplay/characters/Player.h"
#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/levels/LevelBase.h"

namespace game {

void KillPlayerEventHandler::OnEvent(const std::string& eventKey) {
    Super::OnEvent(eventKey);
    if (eventKey != KillPlayerKey) return;
    // The level this enemy stands in is the one being played, so a late blow never reaches another level's player.
    LevelBase* level = GetComponentInParent<LevelBase>(true);
    Ref<Player> player = level ? level->Player() : nullptr;
    Ref<HealthComponent> health = player ? player->HealthComponent() : nullptr;
    if (!health) {
        Debug::LogWarning("KillPlayerEventHandler on '" + sceneObject().name() + "': no player health to kill");
        return;
    }
    health->Kill(DamageType::Default, true);
}

}  // namespace game
