/*
 * Shows one of four hint roots and then changes the time scale. Show passes the type from its show
 * info to ShowTutorial, which swaps the visible root and schedules the slow-down; _slowDown holds
 * that pending call, and a new tutorial or a hide cancels it. Nothing here sets the scale back.
 */
#include "gameplay/screens/TutorialScreenBase.h"

#include <string>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/time/TimeManager.h"
#include "gameplay/screens/TutorialShowInfo.h"

namespace game {

void TutorialScreenBase::Create() {
    Super::Create();
    // Whatever state the roots have in the scene, they start off, so only the chosen one appears.
    for (const Ref<SceneObject>& root :
         {_chestTutorialRoot, _swordTutorialRoot, _bulletWeaponTutorialRoot, _driveWeaponTutorialRoot})
        if (root) root->SetActive(false);
}

void TutorialScreenBase::Show() {
    Super::Show();
    // The cast gives null for no info or another kind, and then neither a hint nor a slow-down is
    // started.
    if (auto* info = dynamic_cast<TutorialShowInfo*>(showData.get())) ShowTutorial(info->Type);
}

void TutorialScreenBase::Hide(const ScreenBaseHideInfoPtr& data) {
    Super::Hide(data);
    // A tap within the two frames closes the hint before the slow-down: it must not come after the zone's 1.
    CancelSlowDown();
    // The reference is kept, so CurrentTutorial still returns the last hint after a hide.
    if (_currentTutorial) _currentTutorial->SetActive(false);
}

void TutorialScreenBase::ShowTutorial(TutorialType type) {
    if (type == TutorialType::None) return;
    if (_currentTutorial) _currentTutorial->SetActive(false);
    _currentTutorial = RootOf(type);
    if (_currentTutorial) {
        _currentTutorial->SetActive(true);
    } else {
        Debug::LogError("TutorialScreenBase '" + sceneObject().name() + "' has no root for the tutorial type " +
                        std::to_string(static_cast<int>(type)));
    }
    // Reached with a missing root too, so time still slows then. A pending call is replaced, so at
    // most one is waiting.
    CancelSlowDown();
    Ref<TutorialScreenBase> self(this);
    _slowDown = DelayManager::Instance()->ExecuteInNFrames(2, [self] {
        if (!self) return;
        self->_slowDown = {};
        TimeManager::Instance().SetTimeScale(self->_timeScale);
    });
}

Ref<SceneObject> TutorialScreenBase::RootOf(TutorialType type) const {
    switch (type) {
        case TutorialType::Chest: return _chestTutorialRoot;
        case TutorialType::Sword: return _swordTutorialRoot;
        case TutorialType::BulletWeapon: return _bulletWeaponTutorialRoot;
        case TutorialType::DriveWeapon: return _driveWeaponTutorialRoot;
        // Falls to the null return below, which ShowTutorial reports as a missing root.
        case TutorialType::None: break;
    }
    return nullptr;
}

void TutorialScreenBase::CancelSlowDown() {
    DelayManager::Instance()->StopExecuter(_slowDown);
    _slowDown = {};
}

void TutorialScreenBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_chestTutorialRoot", _chestTutorialRoot);
    v("_swordTutorialRoot", _swordTutorialRoot);
    v("_bulletWeaponTutorialRoot", _bulletWeaponTutorialRoot);
    v("_driveWeaponTutorialRoot", _driveWeaponTutorialRoot);
    v("_timeScale", _timeScale);
}

}  // namespace game
