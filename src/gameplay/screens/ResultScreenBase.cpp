/*
 * Chains the closing steps of a result screen: Finish leads to FinishScreen through a delayed
 * call, and that to CreateNextLevelCallback through the levels manager.
 */
#include "gameplay/screens/ResultScreenBase.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/levels/LevelsManager.h"

namespace game {

void ResultScreenBase::Show() {
    // A repeated call on a shown screen must not clear the flag, or a second Finish could be
    // scheduled.
    if (IsShownAlready()) return;
    Super::Show();
    _isFinishStarted = false;
}

void ResultScreenBase::NextButtonClicked() { Finish(); }

void ResultScreenBase::Finish() {
    if (_isFinishStarted) return;
    // Set before the wait, so calls made during it are turned away.
    _isFinishStarted = true;
    ScreensManager::Instance()->BlockUi();
    Ref<ResultScreenBase> self(this);
    DelayManager::Instance()->ExecuteInTime(_delayHide, [self] {
        if (self) self->FinishScreen();
    });
}

void ResultScreenBase::FinishScreen() {
    Ref<ResultScreenBase> self(this);
    LevelsManager::Instance()->FinishLevelCompletely(SnakeCaseScreenName(), [self] {
        if (self) self->CreateNextLevelCallback();
    });
}

void ResultScreenBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_delayHide", _delayHide);
}

}  // namespace game
