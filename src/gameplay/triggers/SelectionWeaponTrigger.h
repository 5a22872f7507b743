#pragma once

#include <string>

#include "framework/core/utils/EntitiesSwitcher.h"
#include "gameplay/triggers/TriggerBase.h"
#include "gameplay/triggers/TutorialType.h"

namespace game {

class CommonInputReader;
class EffectSpawner;

// The pick-up zone: equips a named weapon, hides the pick-up's models and may show a tutorial a little later.
class SelectionWeaponTrigger : public TriggerBase {
    ENGINE_TYPE(SelectionWeaponTrigger, TriggerBase)

public:
    void PlayerCharacterTrigger(Player& character) override;
    virtual void TryActivateTutorial();
    virtual void CloseCurrentTutorial();

    void VisitFields(FieldVisitor& v) override;

    std::string _weapon;
    std::string _sound;
    Ref<EffectSpawner> _effect;
    EntitiesSwitcher _objectsSwitcher;
    bool _isTutor = false;
    TutorialType _tutorialType = TutorialType::None;
    float _showTutorDelay = 0;
    Ref<CommonInputReader> _inputReader;

protected:
    void AfterFieldsWritten() override;

private:
    void InputReaderOnPointerDownEvent();

    Ref<Player> _player;
    uint64_t _tutorialToken = 0;
};

}  // namespace game
