/*
 * Wires the example's button to RateManager when the scene starts.
 */
#include "services/rate/RateExampleControllerUi.h"

#include "framework/ui/RequiredField.h"
#include "services/rate/RateManager.h"

namespace game {

void RateExampleControllerUi::Start() {
    Super::Start();
    // A missing button leaves the scene without a handler. The manager is looked up at the click,
    // not here, and true skips its already-rated check.
    if (RequiredField(*this, rateButton, "rateButton"))
        rateButton->onClick().Add([] { RateManager::Instance()->TryRateApp(true); });
}

void RateExampleControllerUi::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("rateButton", rateButton);
}

}  // namespace game
