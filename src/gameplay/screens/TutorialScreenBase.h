#pragma once

#include "framework/ui/screens/ScreenBase.h"
#include "gameplay/triggers/TutorialType.h"
#include "platform/routines/Routine.h"

namespace game {

// The hint overlay of a zone: shows the root of its tutorial type and, two frames later, nearly stops time until
// the zone closes it (the zone restores the scale). A hide before those two frames cancels the slow-down.
class TutorialScreenBase : public ScreenBase {
    ENGINE_TYPE(TutorialScreenBase, ScreenBase)

public:
    void Create() override;
    void Show() override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;

    void ShowTutorial(TutorialType type);
    Ref<SceneObject> CurrentTutorial() const { return _currentTutorial; }

    void VisitFields(FieldVisitor& v) override;

    Ref<SceneObject> _chestTutorialRoot;
    Ref<SceneObject> _swordTutorialRoot;
    Ref<SceneObject> _bulletWeaponTutorialRoot;
    Ref<SceneObject> _driveWeaponTutorialRoot;
    float _timeScale = 0.001f;

private:
    Ref<SceneObject> RootOf(TutorialType type) const;
    void CancelSlowDown();

    Ref<SceneObject> _currentTutorial;
    engine::RoutineHandle _slowDown;
};

}  // namespace game
