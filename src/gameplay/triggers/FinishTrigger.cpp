#include "gameplay/triggers/FinishTrigger.h"

#include "framework/haptics/TapticManager.h"
#include "gameplay/levels/LevelBase.h"

namespace game {

void FinishTrigger::PlayerCharacterTrigger(Player& character) {
    TriggerBase::PlayerCharacterTrigger(character);
    // The level the trigger stands in is the one being played.
    if (LevelBase* level = GetComponentInParent<LevelBase>(true))
        level->LevelFinished(true);
    else
        Debug::LogError("FinishTrigger on '" + sceneObject().name() + "' stands in no level; nothing is won");
    TapticManager::Instance().Impact(_feedback);
}

void FinishTrigger::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_feedback", _feedback);
}

}  // namespace game
