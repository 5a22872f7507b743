#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace game {

// A claim button that fades in after a delay (game time). Armed by Show, disarmed by Hide; each Show adds one more
// click callback.
class ClaimRewardButton : public Behaviour {
    ENGINE_TYPE(ClaimRewardButton, Behaviour)

public:
    using Callback = std::function<void()>;

    Ref<engine::Button> claimButton;
    Ref<Transform> currencySpawnPoint;
    float delayToShowButton = 0;   // game seconds
    float buttonShowDuration = 0;  // game seconds
    Ref<engine::CanvasGroup> canvasGroup;
    Ref<engine::Text> text;

    Ref<Transform> CurrencyPoint() const { return currencySpawnPoint; }

    void Show(Callback clickCallback, const std::string& buttonText);
    // Removes every callback Show added; the alpha stays as it is.
    void Hide();
    void SimulateClick();
    void StopAll();

    void VisitFields(FieldVisitor& v) override;

protected:
    // Unset parts default to those of the button's own object.
    void Awake() override;

private:
    std::vector<Event<>::Token> clickCallbacks;
    engine::Tween activeTweener;
    engine::RoutineHandle delayRoutine;
};

}  // namespace game
