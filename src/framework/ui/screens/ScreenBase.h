#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Prelude.h"
#include "framework/core/utils/EntitiesSwitcher.h"
#include "framework/ui/screens/IScreen.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "framework/ui/screens/StateMachineCustomBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace game {

class ScreenControlElementBase;

// Every screen and popup. Visible exactly while its canvas is on. Create runs once after the copy is made, then
// any number of Initialize + Show and Hide cycles; the end of a hide is told by the one-shot OnHide, at once for a
// hide without animation, at the first exit of a state carrying a StateMachineCustomBehaviour otherwise.
class ScreenBase : public Behaviour, public IScreen {
    ENGINE_TYPE(ScreenBase, Behaviour)

public:
    // One-shot: every handler is dropped after a raise.
    Event<> OnShown;
    Event<> OnStartHide;
    Event<> OnHide;

    Ref<engine::Canvas> screenCanvas;
    Ref<engine::GraphicRaycaster> raycaster;
    std::vector<Ref<engine::Animator>> animators;
    EntitiesSwitcher showObjectsSwitcher;
    EntitiesSwitcher showObjectsSwitcherWithScreenComponents;
    bool _shouldAlwaysHideWithoutAnimation = false;
    bool _shouldControlIncativeComponents = false;
    std::vector<Ref<ScreenControlElementBase>> controlElements;
    std::vector<Ref<ScreenBase>> dependencyScreens;

    // While true, a hide without animation leaves the screen shown with its end pending until InvokeHideCallback.
    bool ManualControlHideCallback = false;

    virtual void Create();
    void Initialize(const ScreenBaseShowInfoPtr& data) override;
    void Show() override;
    void Hide(const ScreenBaseHideInfoPtr& data) override;
    // Ends a pending hide: the screen goes out of sight and OnHide is raised.
    virtual void InvokeHideCallback();

    void HideControlElements();

    std::string ScreenName() const { return std::string(TypeName()); }
    const std::string& SnakeCaseScreenName();
    bool IsActive() const;
    // Between a Hide and the end of that hide.
    bool IsHiding() const { return static_cast<bool>(hideScreenCallback); }
    int ActiveAnimatorsCount() const;
    bool WasShowed() const { return wasShowed; }
    const ScreenBaseShowInfoPtr& ShowData() const { return showData; }
    const ScreenBaseHideInfoPtr& HideData() const { return hideData; }

    void VisitFields(FieldVisitor& v) override;

protected:
    ScreenBaseShowInfoPtr showData;
    ScreenBaseHideInfoPtr hideData;
    bool wasShowed = false;

private:
    void SwitchVisibility(bool isVisible);
    void SetScreenActivity(bool isActive, bool withAnimation);
    void SubscribeToStateExits();
    void UnsubscribeFromStateExits();
    void OnHideStateExit();

    std::vector<Ref<StateMachineCustomBehaviour>> screenAnimatorBehaviours;
    std::vector<std::pair<Ref<StateMachineCustomBehaviour>, Event<>::Token>> stateExitSubscriptions;
    std::string snakeCaseScreenName;
    std::function<void()> hideScreenCallback;
    std::vector<Ref<IScreenComponent>> screenComponents;
};

}  // namespace game
