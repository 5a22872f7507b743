/*
 * Arms a button with a click callback and fades it in through its canvas group. Show sets the
 * alpha to zero and starts a delay, and when that elapses a tween raises the alpha to one. The
 * delay handle and the tween are kept so that StopAll can end whichever is running, and the stored
 * tokens let Hide remove exactly the callbacks Show added.
 */
#include "meta/rewards/ClaimRewardButton.h"

#include <utility>

#include "framework/core/delays/DelayManager.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ClaimRewardButton::Awake() {
    if (!claimButton) claimButton = Ref<engine::Button>(sceneObject().GetComponent<engine::Button>());
    if (!canvasGroup) canvasGroup = Ref<engine::CanvasGroup>(sceneObject().GetComponent<engine::CanvasGroup>());
    if (!currencySpawnPoint) currencySpawnPoint = Ref<Transform>(&transform());
}

void ClaimRewardButton::Show(Callback clickCallback, const std::string& buttonText) {
    // A fade left from an earlier Show would otherwise keep raising the alpha that is zeroed next.
    StopAll();
    if (canvasGroup) canvasGroup->SetAlpha(0);
    if (claimButton) {
        clickCallbacks.push_back(claimButton->onClick().Add(std::move(clickCallback)));
    } else {
        Debug::LogError("ClaimRewardButton on '" + sceneObject().name() + "': claimButton is not set");
    }
    // An empty text leaves the label as it is.
    if (!buttonText.empty() && text) text->SetText(buttonText);
    Ref<ClaimRewardButton> self(this);
    delayRoutine = DelayManager::Instance()->ExecuteInTime(delayToShowButton, [self] {
        if (!self || !self->canvasGroup) return;
        Ref<engine::CanvasGroup> group = self->canvasGroup;
        self->activeTweener =
            engine::Tweens()
                .To([group] { return group ? group->alpha() : 1.0f; },
                    [group](float alpha) {
                        if (group) group->SetAlpha(alpha);
                    },
                    1.0f, self->buttonShowDuration)
                .SetTarget(Ref<Object>(group.Get()));
    });
}

void ClaimRewardButton::Hide() {
    StopAll();
    if (claimButton) {
        for (Event<>::Token token : clickCallbacks) claimButton->onClick().Remove(token);
    }
    clickCallbacks.clear();
}

void ClaimRewardButton::SimulateClick() {
    // Raises the button's whole click event, so listeners added elsewhere run too, not only the
    // callbacks from Show.
    if (claimButton) claimButton->onClick().Invoke();
}

void ClaimRewardButton::StopAll() {
    if (activeTweener.IsActive()) activeTweener.Kill();
    // Without a manager there is no delay to stop, so Instance is asked for only when one exists.
    if (DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(delayRoutine);
    delayRoutine = {};
}

void ClaimRewardButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("claimButton", claimButton);
    v("currencySpawnPoint", currencySpawnPoint);
    v("delayToShowButton", delayToShowButton);
    v("buttonShowDuration", buttonShowDuration);
    v("canvasGroup", canvasGroup);
    v("text", text);
}

}  // namespace game
