#pragma once

#include "framework/ui/screens/IScreenComponent.h"
#include "gameplay/levels/LevelBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The game screen's progress bar and level number; the bar follows the current level's player progress.
class LevelProgressUiComponent : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(LevelProgressUiComponent, Behaviour)

public:
    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override;

    void Refresh(float progress);

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Image> _progressBar;
    Ref<engine::Text> _currentLevelText;
    Ref<Transform> _root;

private:
    void LevelOnPlayerProgressChanged(float progress);

    Ref<LevelBase> _subscribedLevel;
};

}  // namespace game
