/*
 * Takes a screen through creation, show and hide, passing each step on to its dependency screens
 * and components. A hide stores its ending in hideScreenCallback, and that pending callback is
 * also what marks the screen as hiding. The ending runs at once from SetScreenActivity, at a state
 * exit reported by an animator behaviour, or by a direct InvokeHideCallback under manual control.
 * A Show that comes first discards it.
 */
#include "framework/ui/screens/ScreenBase.h"

#include "framework/core/utils/StringUtils.h"
#include "framework/ui/controls/ScreenControlElementBase.h"
#include "framework/ui/screens/AnimatorUtills.h"

namespace game {

void ScreenBase::Create() {
    if (!screenCanvas) Debug::LogError("Screen " + sceneObject().name() + " has no screenCanvas; it never shows");
    SwitchVisibility(false);
    screenComponents.clear();
    for (IScreenComponent* component :
         sceneObject().GetComponentsInChildren<IScreenComponent>(_shouldControlIncativeComponents))
        screenComponents.emplace_back(component);
    for (const Ref<ScreenBase>& screen : dependencyScreens)
        if (screen) screen->Create();
    for (const Ref<IScreenComponent>& component : screenComponents)
        if (component) component->Create();
}

void ScreenBase::Initialize(const ScreenBaseShowInfoPtr& data) {
    // Show takes no data itself and reads the animation choice from here, so Initialize must come
    // before it.
    showData = data;
    for (const Ref<ScreenBase>& screen : dependencyScreens)
        if (screen) screen->Initialize(data);
    for (const Ref<IScreenComponent>& component : screenComponents)
        if (component) component->Initialize(data);
}

void ScreenBase::Show() {
    if (IsHiding()) {
        // A show wins over the hide under way: its end is dropped unrun, so OnHide handlers wait for the next
        // hide, and the show goes on as for a hidden screen.
        UnsubscribeFromStateExits();
        hideScreenCallback = nullptr;
    } else if (IsActive()) {
        // Already shown: nothing is replayed and OnShown is not raised, so handlers added for this
        // call wait for the next real show.
        return;
    }
    wasShowed = true;
    for (const Ref<ScreenBase>& screen : dependencyScreens)
        if (screen) screen->Show();
    for (const Ref<IScreenComponent>& component : screenComponents)
        if (component) component->Show();

    // Collected again at each show, before SetScreenActivity: an empty list there means no
    // animation, and the next hide uses this same list.
    screenAnimatorBehaviours.clear();
    for (const Ref<engine::Animator>& animator : animators)
        if (animator)
            for (StateMachineCustomBehaviour* behaviour : animator->GetBehaviours<StateMachineCustomBehaviour>())
                screenAnimatorBehaviours.emplace_back(behaviour);

    // Visibility comes first because SetScreenActivity counts only animators on objects active in
    // the hierarchy.
    SwitchVisibility(true);
    showObjectsSwitcherWithScreenComponents.SwitchActivity(true);
    SetScreenActivity(true, showData && showData->ShouldShowWithAnimation);

    // A chain re-shown while its elements still run their hide delays would wait on elements about to vanish.
    for (const Ref<ScreenControlElementBase>& element : controlElements)
        if (element) element->CompleteHide();
    for (const Ref<ScreenControlElementBase>& element : controlElements)
        if (element && element->CanShow()) element->TryShow();

    OnShown.InvokeAndClear();
}

void ScreenBase::Hide(const ScreenBaseHideInfoPtr& data) {
    // A hidden screen raises neither OnStartHide nor OnHide, so their handlers stay for a later
    // hide.
    if (!IsActive()) return;
    hideData = data;
    Ref<ScreenBase> self(this);
    // Must be set before SetScreenActivity, which may run it at once.
    hideScreenCallback = [self] {
        if (!self) return;
        self->SwitchVisibility(false);
        self->showObjectsSwitcherWithScreenComponents.SwitchActivity(false);
    };
    // Null data means no animation. Such a hide, unless under manual control, has already ended
    // and raised OnHide when this call returns, before the components' Hide and OnStartHide below.
    SetScreenActivity(false, data && data->ShouldHideWithAnimation && !_shouldAlwaysHideWithoutAnimation);
    for (const Ref<ScreenBase>& screen : dependencyScreens)
        if (screen) screen->Hide(data);
    for (const Ref<IScreenComponent>& component : screenComponents)
        if (component) component->Hide();
    HideControlElements();
    OnStartHide.InvokeAndClear();
}

void ScreenBase::InvokeHideCallback() {
    // With no hide pending the call does nothing, so one hide raises OnHide only once.
    if (!hideScreenCallback) return;
    // Manual control covers a single hide and must be set again for the next.
    ManualControlHideCallback = false;
    // Taken out and cleared before it runs, so IsHiding is already false in OnHide handlers and
    // one of them may show the screen again.
    std::function<void()> hideEnd = std::move(hideScreenCallback);
    hideScreenCallback = nullptr;
    hideEnd();
    OnHide.InvokeAndClear();
}

void ScreenBase::HideControlElements() {
    for (const Ref<ScreenControlElementBase>& element : controlElements)
        if (element) element->Hide();
}

const std::string& ScreenBase::SnakeCaseScreenName() {
    // Worked out at the first call and kept; the returned reference lives as long as the screen.
    if (snakeCaseScreenName.empty()) snakeCaseScreenName = StringUtils::ToSnakeCase(ScreenName());
    return snakeCaseScreenName;
}

bool ScreenBase::IsActive() const { return screenCanvas && screenCanvas->enabled(); }

int ScreenBase::ActiveAnimatorsCount() const {
    int count = 0;
    for (const Ref<engine::Animator>& animator : animators)
        if (animator && animator->enabled() && animator->sceneObject().activeInHierarchy()) ++count;
    return count;
}

void ScreenBase::SwitchVisibility(bool isVisible) {
    if (screenCanvas) screenCanvas->SetEnabled(isVisible);
    showObjectsSwitcher.SwitchActivity(isVisible);
}

void ScreenBase::SetScreenActivity(bool isActive, bool withAnimation) {
    // Presses stop when a hide starts, even while its animation still plays.
    if (raycaster) raycaster->SetEnabled(isActive);
    // An animated hide needs an active animator to play it and a behaviour to report its end.
    // Lacking either it would never finish, so it takes the immediate path.
    if (withAnimation && ActiveAnimatorsCount() > 0 && !screenAnimatorBehaviours.empty()) {
        // Subscribed before the trigger is fired, so the exit it causes cannot be missed.
        if (!isActive) SubscribeToStateExits();
        const char* key = isActive ? AnimatorUtills::AnimatorConstants::SHOW_KEY
                                   : AnimatorUtills::AnimatorConstants::HIDE_KEY;
        AnimatorUtills::AnimatorHelper::AnimatorsSet(animators, AnimatorUtills::Trigger(key));
        return;
    }
    if (!isActive && !ManualControlHideCallback) InvokeHideCallback();
}

void ScreenBase::SubscribeToStateExits() {
    // A second hide during an animated one starts it again: one subscription per behaviour, never two.
    UnsubscribeFromStateExits();
    Ref<ScreenBase> self(this);
    for (const Ref<StateMachineCustomBehaviour>& behaviour : screenAnimatorBehaviours) {
        if (!behaviour) continue;
        Event<>::Token token = behaviour->OnStateExitEvent.Add([self] {
            if (self) self->OnHideStateExit();
        });
        stateExitSubscriptions.emplace_back(behaviour, token);
    }
}

void ScreenBase::UnsubscribeFromStateExits() {
    for (auto& [behaviour, token] : stateExitSubscriptions)
        if (behaviour) behaviour->OnStateExitEvent.Remove(token);
    stateExitSubscriptions.clear();
}

void ScreenBase::OnHideStateExit() {
    // Dropped before the ending runs: an OnHide handler may show and hide the screen again, and
    // the subscriptions made then must survive.
    UnsubscribeFromStateExits();
    InvokeHideCallback();
}

void ScreenBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("screenCanvas", screenCanvas);
    v("raycaster", raycaster);
    v("animators", animators);
    v("showObjectsSwitcher", showObjectsSwitcher);
    v("showObjectsSwitcherWithScreenComponents", showObjectsSwitcherWithScreenComponents);
    v("_shouldAlwaysHideWithoutAnimation", _shouldAlwaysHideWithoutAnimation);
    v("_shouldControlIncativeComponents", _shouldControlIncativeComponents);
    v("controlElements", controlElements);
    v("dependencyScreens", dependencyScreens);
}

}  // namespace game
