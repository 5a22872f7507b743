/*
 * Runs the life of screens: a lookup by type name gives a live instance, made from its asset on
 * first use, and a show first hides the current screen, then initializes and shows the new one
 * when that hide ends. The wait goes through the old screen's OnHide, whose handler empties
 * currentScreen before the new screen takes it. Popups do not wait for one another; they are kept
 * in showedPopups, whose last entry sets the sibling order together with the universal screen.
 * Input blocking is one more popup, lifted by hides whose info asks for it.
 */
#include "framework/ui/screens/ScreensManager.h"

#include <algorithm>
#include <memory>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/utils/ComponentUtils.h"

namespace game {

ScreenBaseShowInfoPtr ScreensManager::GetDefaultShowInfo() { return std::make_shared<ScreenBaseShowInfo>(); }

// Makes a new object on each call, so a caller may change its flags without altering another's
// defaults, as HideCurrentScreen does for an at-once hide.
ScreenBaseHideInfoPtr ScreensManager::GetDefaultHideInfo() { return std::make_shared<ScreenBaseHideInfo>(); }

ScreenBaseShowInfoPtr ScreensManager::TrySetDefaultShowInfo(const ScreenBaseShowInfoPtr& info) {
    return info ? info : GetDefaultShowInfo();
}

ScreenBaseHideInfoPtr ScreensManager::TrySetDefaultHideInfo(const ScreenBaseHideInfoPtr& info) {
    return info ? info : GetDefaultHideInfo();
}

void ScreensManager::Awake() {
    Super::Awake();
    if (!screensTransform) Debug::LogError("ScreensManager has no screensTransform; screens are made at the scene root");
    screensNamesWithUniversalScreen.clear();
    for (AssetLink& link : screensAssetsWithUniversalScreen) screensNamesWithUniversalScreen.push_back(link.Name());
    if (universalScreenTemplate) {
        universalScreen = InitializeScreen(*universalScreenTemplate);
        if (universalScreen) universalScreen->Hide(nullptr);
    }
    // InitializeScreen leaves the blocker hidden until BlockUi shows it. Without a template
    // uiBlocker stays null, and BlockUi and UnBlockUi do nothing.
    if (uiBlockerTemplate) uiBlocker = Narrow<PopupBase>(InitializeScreen(*uiBlockerTemplate));
}

bool ScreensManager::IsTemplate(const ScreenBase& screen) { return screen.sceneObject().IsTemplate(); }

// Looks among the live instances by object name first, then for an asset link of that name.
// componentOf picks the component on the template, so callers can ask for their own class or for
// whatever ScreenBase is there. A missing link, component or matching type is logged and gives
// null.
Ref<ScreenBase> ScreensManager::GetScreen(std::string_view typeName, ComponentOf componentOf) {
    for (const Ref<ScreenBase>& screen : existedScreens)
        if (screen && screen->sceneObject().name() == typeName) return screen;

    auto link = std::find_if(screensAssets.begin(), screensAssets.end(),
                             [&](AssetLink& l) { return l.Name() == typeName; });
    if (link == screensAssets.end()) {
        Debug::LogError("Can't find screen " + std::string(typeName));
        return nullptr;
    }
    Ref<Object> asset = link->GetAsset();
    auto* screenTemplate = dynamic_cast<SceneObject*>(asset.Get());
    ScreenBase* screen = screenTemplate ? componentOf(*screenTemplate) : nullptr;
    if (!screen) {
        Debug::LogError("Screen template " + link->Name() + " carries no screen component of type " +
                        std::string(typeName) + "; not shown");
        return nullptr;
    }
    // componentOf may return a class derived from the wanted one. Such a template is refused,
    // because lookups go by the exact type name.
    if (screen->TypeName() != typeName) {
        Debug::LogError("Screen template " + link->Name() + " carries a " + screen->ScreenName() +
                        ", a type that differs from its name; not shown");
        return nullptr;
    }
    return InitializeScreen(*screen);
}

Ref<ScreenBase> ScreensManager::InitializeScreen(ScreenBase& screenTemplate) {
    ScreenBase* screen = Instantiate(screenTemplate, screensTransform.Get());
    if (!screen) return nullptr;
    // GetScreen compares object names with type names, so the instance must carry its plain name
    // before anyone looks for it.
    screen->sceneObject().SetName(ComponentUtils::OriginalName(screen->sceneObject()));
    // Listed before Create, so a lookup of the same type made from inside Create finds this
    // instance and does not make a second one.
    existedScreens.emplace_back(screen);
    screen->Create();
    auto creationHide = std::make_shared<ScreenBaseHideInfo>();
    creationHide->IsCreationHide = true;
    creationHide->ShouldHideWithAnimation = false;
    creationHide->ShouldUnBlockUiOnHide = true;
    screen->Hide(creationHide);
    return screen;
}

// With A current, showing B starts A's hide and leaves finish waiting on A's OnHide; when that is
// raised, B becomes current, is initialized and shown. With no current screen finish runs at once,
// unless the screen is the one now ending its hide, which waits for the end of the frame. The hide
// of A uses the default info, so it also lifts a UI block.
void ScreensManager::ShowScreenInstance(const Ref<ScreenBase>& screen, const ScreenBaseShowInfoPtr& info) {
    // Inside the hide end of this very screen its Hide has not returned yet, and would undo a show made now.
    const bool isCurrent = screen == currentScreen || screen == screenEndingHide;
    Ref<ScreensManager> self(this);
    auto finish = [self, screen, info] {
        if (!self || !screen) return;
        // Set before the show, so code run by the screen's Initialize or Show already sees it as
        // current.
        self->currentScreen = screen;
        self->FinishShowScreen(*screen, TrySetDefaultShowInfo(info));
    };
    HideCurrentScreen(
        [finish, isCurrent] {
            if (isCurrent) {
                DelayManager::Instance()->ExecuteInEndOnFrame(finish);
            } else {
                finish();
            }
        },
        GetDefaultHideInfo());
}

void ScreensManager::HideCurrentScreen(Callback callback, const ScreenBaseHideInfoPtr& info) {
    if (!currentScreen) {
        if (callback) callback();
        return;
    }
    if (!currentScreen->IsActive()) {
        // A screen not shown (one without a canvas never is) has no hide to end and raises no OnHide: waiting for
        // it would hold every later screen change.
        Ref<ScreenBase> hidden = currentScreen;
        // Cleared before the callback, which may set a new current screen that a later clear would
        // wipe out.
        currentScreen = nullptr;
        FinishScreenHide(*hidden, TrySetDefaultHideInfo(info));
        if (callback) callback();
        return;
    }
    Ref<ScreensManager> self(this);
    Ref<ScreenBase> hiding = currentScreen;
    // Added before the hide starts, since a hide without animation can raise OnHide before Hide
    // returns.
    currentScreen->OnHide.Add([self, hiding, callback] {
        if (!self) return;
        // Several shows during one animated hide: the ones before the last are hidden at once, so only the last
        // stays visible.
        if (self->currentScreen && self->currentScreen != hiding) {
            auto atOnce = GetDefaultHideInfo();
            atOnce->ShouldHideWithAnimation = false;
            self->FinishScreenHide(*self->currentScreen, atOnce);
        }
        self->currentScreen = nullptr;
        // The previous value is put back afterwards, because the callback can lead to another hide
        // end inside this one. The callback may also destroy the manager, hence the second check
        // of self.
        Ref<ScreenBase> outer = self->screenEndingHide;
        self->screenEndingHide = hiding;
        if (callback) callback();
        if (self) self->screenEndingHide = outer;
    });
    FinishScreenHide(*currentScreen, TrySetDefaultHideInfo(info));
}

// The screen must not be null. Clearing currentScreen first means that a show made during this
// hide's animation does not wait for it to end.
void ScreensManager::HideScreenInstance(const Ref<ScreenBase>& screen, const ScreenBaseHideInfoPtr& info) {
    if (screen == currentScreen) currentScreen = nullptr;
    FinishScreenHide(*screen, TrySetDefaultHideInfo(info));
}

// Initialize comes first so that Show works with the new data. A listed screen also brings up the
// universal screen, which then needs its place among the siblings set again.
void ScreensManager::FinishShowScreen(ScreenBase& screen, const ScreenBaseShowInfoPtr& info) {
    screen.Initialize(info);
    screen.Show();
    if (IsWithUniversalScreen(screen.sceneObject().name()) && universalScreen) {
        universalScreen->Show();
        RefreshSiblingIndexes();
    }
}

// Does not wait for an animation: the universal screen goes and the block is lifted as soon as
// Hide returns, while the screen itself may still be animating out.
void ScreensManager::FinishScreenHide(ScreenBase& screen, const ScreenBaseHideInfoPtr& info) {
    if (IsWithUniversalScreen(screen.sceneObject().name()) && universalScreen) universalScreen->Hide(nullptr);
    screen.Hide(info);
    if (info && info->ShouldUnBlockUiOnHide) UnBlockUi();
}

// A popup already in the list is only raised to the front; it is not initialized again and the new
// info is not used.
void ScreensManager::ShowPopupInstance(const Ref<PopupBase>& popup, const ScreenBaseShowInfoPtr& info) {
    ScreenBaseShowInfoPtr showInfo = TrySetDefaultShowInfo(info);
    Ref<engine::Transform> transform(&popup->transform());
    const bool shown = std::any_of(showedPopups.begin(), showedPopups.end(),
                                   [&](const ShowedPopupInfo& entry) { return entry.Transform == transform; });
    popup->transform().SetAsLastSibling();
    if (shown) return;
    // Listed before it is shown, because FinishShowScreen may call RefreshSiblingIndexes, which
    // reads the last entry.
    showedPopups.push_back({transform, popup});
    FinishShowScreen(*popup, showInfo);
}

void ScreensManager::HidePopup(const Ref<PopupBase>& popup, const ScreenBaseHideInfoPtr& info) {
    if (!popup) return;
    Ref<engine::Transform> transform(&popup->transform());
    auto entry = std::find_if(showedPopups.begin(), showedPopups.end(),
                              [&](const ShowedPopupInfo& e) { return e.Transform == transform; });
    if (entry == showedPopups.end()) return;
    ScreenBaseHideInfoPtr hideInfo = TrySetDefaultHideInfo(info);
    // Erased before UnBlockUi below. When the popup is the blocker itself, that call comes back
    // here, finds no entry and stops.
    showedPopups.erase(entry);
    popup->Hide(hideInfo);
    if (hideInfo->ShouldUnBlockUiOnHide) UnBlockUi();
    RefreshSiblingIndexes();
}

// Puts the universal screen above the other siblings, then the latest popup above it, unless that
// popup is itself listed to go with the universal screen. With no popup left, the universal screen
// is hidden if the current screen is not a listed one.
void ScreensManager::RefreshSiblingIndexes() {
    if (universalScreen) universalScreen->transform().SetAsLastSibling();
    if (!showedPopups.empty()) {
        const ShowedPopupInfo& top = showedPopups.back();
        if (top.Popup && !IsWithUniversalScreen(top.Popup->ScreenName())) top.Popup->transform().SetAsLastSibling();
    } else if (currentScreen && !IsWithUniversalScreen(currentScreen->ScreenName()) && universalScreen) {
        universalScreen->Hide(nullptr);
    }
}

bool ScreensManager::IsWithUniversalScreen(std::string_view name) const {
    return std::find(screensNamesWithUniversalScreen.begin(), screensNamesWithUniversalScreen.end(), name) !=
           screensNamesWithUniversalScreen.end();
}

// Blocks are not counted: a second call finds the blocker already listed and only raises it, so a
// single UnBlockUi is enough.
void ScreensManager::BlockUi() {
    if (uiBlocker) ShowPopupInstance(uiBlocker, nullptr);
}

void ScreensManager::UnBlockUi() {
    if (IsUiBlocked()) HidePopup(uiBlocker, nullptr);
}

bool ScreensManager::IsUiBlocked() const { return uiBlocker && uiBlocker->IsActive(); }

// Changes only the canvas group's alpha, so the screens stay active. The event is raised on each
// call, even when the value is the same as before.
void ScreensManager::SetIsUiActive(bool value) {
    isUiActive = value;
    if (mainCanvasGroup) mainCanvasGroup->SetAlpha(value ? 1.0f : 0.0f);
    OnUiActivityChanged.Invoke(value);
}

void ScreensManager::SetIsFpsCounterAvailable(bool value) {
    if (fpsCounter) fpsCounter->SetActive(value);
}

void ScreensManager::SetActiveEventSystem(bool value) {
    if (eventSystem) eventSystem->SetActive(value);
}

void ScreensManager::LoadAllScreensAsync() { StartRoutine(LoadAllScreens()); }

// Loads one screen at a time: the flag is shared with the callbacks of LoadScreenAhead, and the
// loop goes on when they set it.
engine::Routine ScreensManager::LoadAllScreens() {
    auto next = std::make_shared<bool>(false);
    for (size_t i = 0; i < screensAssets.size(); ++i) {
        *next = false;
        LoadScreenAhead(screensAssets[i], next);
        // A named wait: GCC mishandles a temporary in a co_await operand (a double free under the sanitizer).
        DelayManager::WaitInstruction wait = engine::WaitUntil([next] { return *next; });
        co_await wait;
    }
}

// Waits 0.5 after the asset arrives and 0.5 more after the screen is made, so ten links take at
// least 10 in delay time. The name is copied because the callbacks run after this call has
// returned.
void ScreensManager::LoadScreenAhead(AssetLink& link, const std::shared_ptr<bool>& next) {
    Ref<ScreensManager> self(this);
    std::string name = link.Name();
    link.GetAssetAsync([self, next, name](Ref<Object> asset) {
        auto* screenTemplate = dynamic_cast<SceneObject*>(asset.Get());
        Ref<ScreenBase> screen(screenTemplate ? screenTemplate->GetComponent<ScreenBase>() : nullptr);
        DelayManager::Instance()->ExecuteInTime(0.5f, [self, next, name, screen] {
            if (!self) return;
            // Checked after the delay, as a GetScreen call may have made the screen in the
            // meantime.
            const bool exists = std::any_of(self->existedScreens.begin(), self->existedScreens.end(),
                                            [&](const Ref<ScreenBase>& s) { return s && s->ScreenName() == name; });
            if (!exists && screen) self->InitializeScreen(*screen);
            // Also reached when the asset held no screen, so one bad link does not stop the rest.
            DelayManager::Instance()->ExecuteInTime(0.5f, [next] { *next = true; });
        });
    });
}

void ScreensManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("universalScreenTemplate", universalScreenTemplate);
    v("uiBlockerTemplate", uiBlockerTemplate);
    v("screensAssets", screensAssets);
    v("screensAssetsWithUniversalScreen", screensAssetsWithUniversalScreen);
    v("screensTransform", screensTransform);
    v("fpsCounter", fpsCounter);
    v("guiCamera", guiCamera);
    v("mainCanvas", mainCanvas);
    v("mainCanvasGroup", mainCanvasGroup);
    v("eventSystem", eventSystem);
}

}  // namespace game
