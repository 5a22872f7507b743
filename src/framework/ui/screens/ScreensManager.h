#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/assets/AssetLink.h"
#include "framework/core/singletons/SingletonComponent.h"
#include "framework/ui/screens/PopupBase.h"
#include "framework/ui/screens/ShowedPopupInfo.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

// Owns every screen and popup: finds a screen by its type (made on first use from the template its asset link
// names, which is named after the screen's class), keeps one current screen, the shown popups above it in showing
// order, and the universal screen shown with the listed screens. Blocks input by showing an empty popup.
class ScreensManager : public SingletonComponent<ScreensManager> {
    ENGINE_TYPE(ScreensManager, SingletonComponent<ScreensManager>)

public:
    using Callback = std::function<void()>;

    Event<bool> OnUiActivityChanged;

    Ref<ScreenBase> universalScreenTemplate;
    Ref<PopupBase> uiBlockerTemplate;
    std::vector<AssetLink> screensAssets;
    std::vector<AssetLink> screensAssetsWithUniversalScreen;
    Ref<engine::Transform> screensTransform;
    Ref<SceneObject> fpsCounter;
    Ref<engine::Camera> guiCamera;
    Ref<engine::Canvas> mainCanvas;
    Ref<engine::CanvasGroup> mainCanvasGroup;
    Ref<SceneObject> eventSystem;

    static ScreenBaseShowInfoPtr GetDefaultShowInfo();
    static ScreenBaseHideInfoPtr GetDefaultHideInfo();
    static ScreenBaseShowInfoPtr TrySetDefaultShowInfo(const ScreenBaseShowInfoPtr& info);
    static ScreenBaseHideInfoPtr TrySetDefaultHideInfo(const ScreenBaseHideInfoPtr& info);

    // The existing instance, else one made from its asset link; none (logged) when there is neither.
    template <class T>
    Ref<T> GetScreen() {
        return Narrow<T>(GetScreen(T::StaticType().name, [](SceneObject& o) -> ScreenBase* {
            return o.GetComponent<T>();
        }));
    }

    // Makes the screen current once the current one has hidden; returns it before it is shown.
    template <class T>
    Ref<T> ShowScreen(const ScreenBaseShowInfoPtr& info = nullptr) {
        Ref<T> screen = GetScreen<T>();
        if (screen) ShowScreen(screen, info);
        return screen;
    }
    template <class T>
    Ref<T> ShowScreen(Ref<T> screen, const ScreenBaseShowInfoPtr& info = nullptr) {
        if (!screen || IsTemplate(*screen)) screen = GetScreen<T>();
        if (screen) ShowScreenInstance(screen, info);
        return screen;
    }
    template <class T>
    void HideScreen(const ScreenBaseHideInfoPtr& info = nullptr) {
        if (Ref<T> screen = GetScreen<T>()) HideScreenInstance(screen, info);
    }
    void HideCurrentScreen(Callback callback, const ScreenBaseHideInfoPtr& info = nullptr);

    template <class T>
    Ref<T> ShowPopup(const ScreenBaseShowInfoPtr& info = nullptr) {
        Ref<T> popup = GetScreen<T>();
        if (popup) ShowPopupInstance(popup, info);
        return popup;
    }
    template <class T>
    void ShowPopup(Ref<T> popup, const ScreenBaseShowInfoPtr& info = nullptr) {
        // A template stands for the screen of its own class, which may derive from T.
        if (!popup) {
            popup = GetScreen<T>();
        } else if (IsTemplate(*popup)) {
            popup = Narrow<T>(GetScreen(popup->TypeName(), [](SceneObject& o) -> ScreenBase* {
                return o.GetComponent<ScreenBase>();
            }));
        }
        if (popup) ShowPopupInstance(popup, info);
    }
    template <class T>
    void HidePopup(const ScreenBaseHideInfoPtr& info = nullptr) {
        Ref<T> screen = GetScreen<T>();
        if (auto* popup = dynamic_cast<PopupBase*>(screen.Get())) HidePopup(Ref<PopupBase>(popup), info);
    }
    void HidePopup(const Ref<PopupBase>& popup, const ScreenBaseHideInfoPtr& info = nullptr);

    template <class T>
    Ref<T> GetCurrentScreen() const {
        return Narrow<T>(currentScreen);
    }
    template <class T>
    Ref<T> GetUniversalScreen() const {
        return Narrow<T>(universalScreen);
    }

    void BlockUi();
    void UnBlockUi();
    // True while any block is on (one UnBlockUi ends them all).
    bool IsUiBlocked() const;

    bool IsUiActive() const { return isUiActive; }
    void SetIsUiActive(bool value);
    void SetIsFpsCounterAvailable(bool value);
    void SetActiveEventSystem(bool value);
    // Makes every listed screen ahead of use, one after another; shows nothing.
    void LoadAllScreensAsync();

    Ref<engine::Camera> GuiCamera() const { return guiCamera; }
    Ref<engine::Canvas> MainCanvas() const { return mainCanvas; }
    Ref<engine::CanvasGroup> MainCanvasGroup() const { return mainCanvasGroup; }
    const std::vector<Ref<ScreenBase>>& ExistedScreens() const { return existedScreens; }
    const std::vector<ShowedPopupInfo>& ShowedPopups() const { return showedPopups; }

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    using ComponentOf = ScreenBase* (*)(SceneObject&);

    template <class T>
    static Ref<T> Narrow(const Ref<ScreenBase>& screen) {
        return Ref<T>(dynamic_cast<T*>(screen.Get()));
    }
    static bool IsTemplate(const ScreenBase& screen);

    Ref<ScreenBase> GetScreen(std::string_view typeName, ComponentOf componentOf);
    Ref<ScreenBase> InitializeScreen(ScreenBase& screenTemplate);
    void ShowScreenInstance(const Ref<ScreenBase>& screen, const ScreenBaseShowInfoPtr& info);
    void HideScreenInstance(const Ref<ScreenBase>& screen, const ScreenBaseHideInfoPtr& info);
    void ShowPopupInstance(const Ref<PopupBase>& popup, const ScreenBaseShowInfoPtr& info);
    void FinishShowScreen(ScreenBase& screen, const ScreenBaseShowInfoPtr& info);
    void FinishScreenHide(ScreenBase& screen, const ScreenBaseHideInfoPtr& info);
    void RefreshSiblingIndexes();
    bool IsWithUniversalScreen(std::string_view name) const;
    engine::Routine LoadAllScreens();
    void LoadScreenAhead(AssetLink& link, const std::shared_ptr<bool>& next);

    std::vector<Ref<ScreenBase>> existedScreens;
    std::vector<ShowedPopupInfo> showedPopups;
    std::vector<std::string> screensNamesWithUniversalScreen;
    Ref<ScreenBase> universalScreen;
    Ref<ScreenBase> currentScreen;
    // The screen whose hide end HideCurrentScreen is handling, while its callback runs.
    Ref<ScreenBase> screenEndingHide;
    Ref<PopupBase> uiBlocker;
    bool isUiActive = true;
};

}  // namespace game
