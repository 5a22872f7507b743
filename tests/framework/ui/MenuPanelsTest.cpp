/*
 * Checks that the buttons of a menu popup follow the game state and that taps on them change it.
 * Each button object carries a toggle, a state-changing button and a panel button that joins the
 * two, and one engine button feeds them, so a tap travels the input path to both the selection and
 * the GameStateManager. SetUp puts the buttons on the popup template and sets the state to Shop
 * before a popup is shown. The tests then read the shown popup through the manager, not the
 * template.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/core/states/GameStateManager.h"
#include "framework/ui/ScreensTestSupport.h"
#include "framework/ui/UiElementsTestSupport.h"
#include "framework/ui/popups/MenuPanelPopupBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Shows the selection its toggle gives it.
class SelectionMark final : public SwitchableUiElementBase {
    ENGINE_TYPE(SelectionMark, SwitchableUiElementBase)

public:
    void SwitchActivity(bool isActive) override { active = isActive; }
    bool active = false;
};

// A menu popup with a Shop and a Game button side by side at the bottom of the screen.
class MenuPanelsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        world = std::make_unique<screenstest::ScreensWorld>();
        auto& popupTemplate = world->Template<MenuPanelPopupBase>();
        popupTemplate._menuPanelButtons = {Button(popupTemplate, "Shop", GameState::Shop, 100),
                                           Button(popupTemplate, "Game", GameState::Game, 500)};
        manager = &world->Manager();
        // Set before the first show, so that the popup opens with a button to select.
        GameStateManager::Instance()->SetGameState(GameState::Shop);
    }

    static Ref<MenuPanelButton> Button(MenuPanelPopupBase& popup, const char* name, GameState state, float x) {
        Ref<SceneObject> object = SceneObject::Create(name, &popup.transform());
        auto& rect = object->AddComponent<engine::Image>()->rectTransform();
        // With anchors and pivot at the lower left, the anchored position is the button's lower
        // left corner. The tap positions below are worked out from that.
        rect.SetAnchorMin(Vector2::zero());
        rect.SetAnchorMax(Vector2::zero());
        rect.SetPivot(Vector2::zero());
        rect.SetSizeDelta({300, 200});
        rect.SetAnchoredPosition({x, 100});
        // The toggle and the state button share this one engine button, so a single click reaches
        // both. With a button each, the selection and the state could drift apart.
        Ref<engine::Button> button = object->AddComponent<engine::Button>();
        auto* toggle = object->AddComponent<SwitchableUiImage>();
        uitest::SetField(*toggle, "_button", button);
        uitest::SetField(*toggle, "_switchableUiElement",
                         Ref<SwitchableUiElementBase>(object->AddComponent<SelectionMark>()));
        auto* stateButton = object->AddComponent<ChangeGameStateButton>();
        uitest::SetField(*stateButton, "_button", button);
        uitest::SetField(*stateButton, "_switchState", state);
        auto* panelButton = object->AddComponent<MenuPanelButton>();
        uitest::SetField(*panelButton, "_selectSwitchableUiImage", Ref<SwitchableUiImage>(toggle));
        uitest::SetField(*panelButton, "_changeGameStateButton", Ref<ChangeGameStateButton>(stateButton));
        return panelButton;
    }

    Ref<MenuPanelPopupBase> Popup() { return manager->GetScreen<MenuPanelPopupBase>(); }

    // The selection of each button, and what its toggle shows, in order.
    std::vector<bool> Selected() {
        std::vector<bool> selected;
        for (const Ref<MenuPanelButton>& button : Popup()->_menuPanelButtons) {
            selected.push_back(button->IsSelected());
            // Runs on every read, so a mark out of step with its button's flag fails whichever
            // test called Selected().
            EXPECT_EQ(button->sceneObject().GetComponent<SelectionMark>()->active, button->IsSelected());
        }
        return selected;
    }

    // Gives the press and the release a frame each, so that the press is taken in before the
    // release that completes the click.
    void Tap(float x) {
        engine::InputInjector::Press(0, {x, 200});
        Step();
        engine::InputInjector::Release(0);
        Step();
    }
    // The middles of the buttons, which are 300 wide: 100 + 150 = 250 and 500 + 150 = 650. Tap's y
    // of 200 is the middle of a height of 200 that starts at 100. Moving a button in SetUp means
    // moving these too.
    static constexpr float ShopX = 250, GameX = 650;

    std::unique_ptr<screenstest::ScreensWorld> world;
    ScreensManager* manager = nullptr;
};

using Selection = std::vector<bool>;

TEST_F(MenuPanelsTest, AtMostOneButtonIsSelectedAndTheMenuStateDeselectsAll) {
    manager->ShowPopup<MenuPanelPopupBase>();
    EXPECT_EQ(Selected(), (Selection{true, false})) << "the button of the current state";

    int gameSelections = 0;
    // Index 1 is the Game button, by the order in which SetUp lists them.
    Ref<MenuPanelButton> game = Popup()->_menuPanelButtons[1];
    game->OnSelected.Add([&gameSelections](Ref<MenuPanelButton>) { ++gameSelections; });
    Tap(GameX);
    EXPECT_EQ(Selected(), (Selection{false, true}));
    EXPECT_EQ(GameStateManager::Instance()->GameState(), GameState::Game);
    Tap(GameX);
    EXPECT_EQ(Selected(), (Selection{false, true})) << "a selected button stays selected";
    // OnSelected is raised for a tap on the button even when it is already selected, so two taps
    // count 2 although the selection changed once.
    EXPECT_EQ(gameSelections, 2);

    // Neither button stands for Menu, so the change leaves nothing selected rather than keeping
    // the last choice.
    GameStateManager::Instance()->SetGameState(GameState::Menu);
    EXPECT_EQ(Selected(), (Selection{false, false}));
    Tap(ShopX);
    EXPECT_EQ(Selected(), (Selection{true, false}));
}

TEST_F(MenuPanelsTest, WhileHiddenTheStateChangesNothingAndTheNextShowFollowsIt) {
    manager->ShowPopup<MenuPanelPopupBase>();
    // Without animation the hide ends inside the call, so the popup is fully hidden when the state
    // changes next.
    auto immediate = std::make_shared<ScreenBaseHideInfo>();
    immediate->ShouldHideWithAnimation = false;
    manager->HidePopup<MenuPanelPopupBase>(immediate);
    GameStateManager::Instance()->SetGameState(GameState::Menu);
    // Shop is still marked although the state is Menu: a hidden popup does not follow the state.
    EXPECT_EQ(Selected(), (Selection{true, false}));
    Tap(GameX);
    EXPECT_EQ(Selected(), (Selection{true, false})) << "a hidden popup's buttons take no clicks";

    GameStateManager::Instance()->SetGameState(GameState::Game);
    // Showing reads the state afresh. Game was set while the popup was hidden, and the selection
    // moves to it now.
    manager->ShowPopup<MenuPanelPopupBase>();
    EXPECT_EQ(Selected(), (Selection{false, true}));
    // The buttons take clicks again after the hide and the second show.
    Tap(ShopX);
    EXPECT_EQ(Selected(), (Selection{true, false}));
}

}  // namespace
}  // namespace game
