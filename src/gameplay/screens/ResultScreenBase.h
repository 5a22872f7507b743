#pragma once

#include "framework/ui/screens/ScreenBase.h"

namespace game {

// The win and lose screens: one "next" button that blocks the UI, waits _delayHide seconds of game time and hands
// over to the level flow, which asks for an interstitial under the screen's snake-case name and creates the next
// (or the same) level. Finish runs once per showing, whichever road calls it (the button, the progress popup).
class ResultScreenBase : public ScreenBase {
    ENGINE_TYPE(ResultScreenBase, ScreenBase)

public:
    void Show() override;

    // The next button's click handler.
    void NextButtonClicked();
    // Blocks the UI and schedules FinishScreen; a second call in the same showing does nothing.
    virtual void Finish();
    virtual void FinishScreen();
    // Called by the level flow once the next level is made, before this screen is hidden.
    virtual void CreateNextLevelCallback() {}

    bool IsFinishStarted() const { return _isFinishStarted; }

    void VisitFields(FieldVisitor& v) override;

    float _delayHide = 1;  // game seconds

protected:
    // True when a Show now would find the screen shown already (and so change nothing).
    bool IsShownAlready() const { return IsActive() && !IsHiding(); }

private:
    bool _isFinishStarted = false;
};

}  // namespace game
