/*
 * Checks the markers that follow world targets on the screen: where a single marker is put, how it
 * moves from frame to frame, and how a controller keeps its markers in step with a connector. A
 * target's position goes through the world camera to screen pixels and from there through the UI
 * camera to the marker, so the fixture supplies both, one by way of the game container and one by
 * way of the ScreensManager. Initialize puts a marker in place at once, and later frames only move
 * it closer to its goal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/startup/GameContainer.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/markers/TransformWorldObjectConnector.h"
#include "gameplay/markers/TransformWorldObjectConnectorUiController.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// The game container with a fixed world camera.
class FixedCameraContainer : public GameContainer {
    ENGINE_TYPE(FixedCameraContainer, GameContainer)

public:
    Ref<engine::Camera> MainCamera() override { return camera; }
    // Null until SetUp assigns it, right after the component is added.
    Ref<engine::Camera> camera;
};

// The generic controller over a connector the test hands it.
class ControllerUnderTest : public TransformWorldObjectConnectorUiController {
    ENGINE_TYPE(ControllerUnderTest, TransformWorldObjectConnectorUiController)

public:
    Ref<TransformWorldObjectConnector> connector;

protected:
    // Stands in for the search for a connector, so the test has to set the field before Show. The
    // Ref is made anew from the raw pointer to get the base's Connector type.
    Ref<Connector> FindConnector() override { return Ref<Connector>(connector.Get()); }
};

// A world camera at the origin looking down +z, and a UI camera whose world units are screen pixels from the
// screen's centre (orthographic, half height 960), so a marker's world position reads as its place on screen.
class MarkerUiTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* world = SceneObject::Create("WorldCamera")->AddComponent<engine::Camera>();
        world->SetFieldOfView(60);
        SceneObject::Create("GameContainer")->AddComponent<FixedCameraContainer>()->camera = world;
        Ref<SceneObject> screens = SceneObject::Create("ScreensManager");
        // The object stays inactive until the camera and the screens' root are set, so the manager
        // does not start without them.
        screens->SetActive(false);
        auto* manager = screens->AddComponent<ScreensManager>();
        ui = SceneObject::Create("GuiCamera")->AddComponent<engine::Camera>();
        ui->SetOrthographic(true);
        ui->SetOrthographicSize(engine::Screen::height() / 2.0f);
        manager->guiCamera = ui;
        manager->screensTransform = &SceneObject::Create("Screens")->transform();
        screens->SetActive(true);
        worldCamera = world;
    }

    // Builds the tree Marker, Point, Arrow: the point is what moves, and the arrow turns as its
    // child. Each switcher gets one object, which shows its state through being active or not.
    Ref<TransformWorldObjectConnectorUiElement> MakeMarker(bool canBeOffscreen, float border) {
        Ref<SceneObject> root = SceneObject::Create("Marker");
        auto* marker = root->AddComponent<TransformWorldObjectConnectorUiElement>();
        Ref<SceneObject> point = SceneObject::Create("Point");
        point->transform().SetParent(&root->transform());
        Ref<SceneObject> arrow = SceneObject::Create("Arrow");
        arrow->transform().SetParent(&point->transform());
        Ref<SceneObject> offscreen = SceneObject::Create("Offscreen");
        offscreen->SetActive(false);
        Ref<SceneObject> active = SceneObject::Create("Active");
        marker->_targetPoint = &point->transform();
        marker->_arrowPoint = &arrow->transform();
        marker->_canBeOffscreen = canBeOffscreen;
        marker->_borderSize = border;
        // Targets in the tests stand at 3 when they should be hidden and at 10 or more, or behind
        // the camera, otherwise.
        marker->_distanceToHideTarget = 5;
        marker->_positionLerpFactor = 0.5f;
        marker->_offscreenSwicher.enabledObjects = {offscreen};
        marker->_activitySwitcher.enabledObjects = {active};
        return marker;
    }

    Ref<WorldObjectConnectorTransformTarget> Target(const Vector3& position) {
        Ref<SceneObject> object = SceneObject::Create("Target");
        object->transform().SetPosition(position);
        return object->AddComponent<WorldObjectConnectorTransformTarget>();
    }

    // Looking at the first object is enough, since MakeMarker gives each switcher just one.
    static bool Active(const EntitiesSwitcher& switcher) { return switcher.enabledObjects[0]->activeSelf(); }

    Ref<engine::Camera> worldCamera;
    Ref<engine::Camera> ui;
};

TEST_F(MarkerUiTest, AMarkerSitsOverItsTargetOrOnTheBorderWithItsArrowTowardIt) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    struct Case {
        const char* name;
        Vector3 target;
        bool canBeOffscreen;
        float border;
        // Screen pixels; none where the marker follows the target off the screen.
        std::optional<Vector2> place;
        bool offscreen;
        bool active;
        // Where the arrow points; (0, 0) for an arrow at rest.
        Vector2 arrow;
    };
    const float border = 50;
    // A marker that can be offscreen is held on the border: with a border of 50, a target on the
    // right goes to x = width - 50, and one straight behind goes to x = 50 at middle height. A
    // marker that cannot be offscreen never shows the offscreen look. It follows a target in front
    // past the edge, but is switched off for one that is behind or nearer than 5.
    const std::vector<Case> cases = {
        {"ahead", {0, 0, 10}, true, border, Vector2(width / 2, height / 2), false, true, {}},
        {"behind, straight", {0, 0, -10}, true, border, Vector2(border, height / 2), true, true, {-1, 0}},
        {"behind, far to the side",
         {100, 0, -1},
         true,
         border,
         Vector2(width - border, height / 2),
         true,
         true,
         {1, 0}},
        {"off to the right", {100, 0, 10}, true, border, Vector2(width - border, height / 2), true, true, {1, 0}},
        {"may not leave the screen", {100, 0, 10}, false, border, std::nullopt, false, true, {}},
        {"nearer than the hide distance", {0, 0, 3}, false, border, Vector2(width / 2, height / 2), false, false, {}},
        {"behind and kept on screen", {0, 0, -10}, false, border, Vector2(0, height / 2), false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<TransformWorldObjectConnectorUiElement> marker = MakeMarker(c.canBeOffscreen, c.border);
        // There is no Step before the checks, so the first placement has to happen here, without
        // any lerp.
        marker->Initialize(Target(c.target));
        EXPECT_EQ(marker->IsOffscreen(), c.offscreen);
        EXPECT_EQ(Active(marker->_offscreenSwicher), c.offscreen);
        EXPECT_EQ(Active(marker->_activitySwitcher), c.active);
        const Vector3 placed = marker->_targetPoint->position();
        if (c.place) {
            // Screen pixels start at a corner and the UI camera looks at the centre, hence the
            // half size taken off: x = 50 on the screen is 50 - width / 2 here.
            EXPECT_NEAR(placed.x, c.place->x - width / 2, 0.01f);
            EXPECT_NEAR(placed.y, c.place->y - height / 2, 0.01f);
        }
        // The marker has to stay in the plane of its root, whatever depth the projection gives.
        EXPECT_EQ(marker->_targetPoint->localPosition().z, 0.0f);
        // Turning the right vector by the arrow's rotation gives the direction it points in. An
        // arrow at rest has no rotation and points right, which is why (0, 0) is compared as (1,
        // 0).
        const Vector3 pointing = marker->_arrowPoint->localRotation() * Vector3::right();
        const Vector2 arrow = c.arrow == Vector2() ? Vector2(1, 0) : c.arrow;
        EXPECT_NEAR(pointing.x, arrow.x, 1e-4f);
        EXPECT_NEAR(pointing.y, arrow.y, 1e-4f);
        Destroy(&marker->sceneObject());
    }
}

TEST_F(MarkerUiTest, TheBandEdgeCountsAsOffScreenAndFramesCloseInByTheLerpFactor) {
    // The target is left of the centre, and its own screen x is used as the border size, so the
    // two are exactly equal. This pins the comparison as inclusive.
    Ref<WorldObjectConnectorTransformTarget> target = Target({-2, 1, 10});
    const Vector3 screen = worldCamera->WorldToScreenPoint(target->WorldObjectPosition());
    Ref<TransformWorldObjectConnectorUiElement> edge = MakeMarker(true, screen.x);
    edge->Initialize(target);
    EXPECT_TRUE(edge->IsOffscreen()) << "x equal to the border size";

    Ref<TransformWorldObjectConnectorUiElement> marker = MakeMarker(true, 10);
    marker->Initialize(Target({0, 0, 10}));
    // The target is moved after Initialize, so the marker has to read its position again in each
    // frame.
    Ref<WorldObjectConnectorTransformTarget> moving = marker->Target();
    moving->transform().SetPosition({1, 0, 10});
    // With a field of view of 60 and a half height of 960, one unit aside at depth 10 is about 166
    // pixels from the centre. The marker is then at about 83 after one frame and 125 after two.
    const float goal = worldCamera->WorldToScreenPoint({1, 0, 10}).x - engine::Screen::width() / 2.0f;
    Step();
    EXPECT_NEAR(marker->_targetPoint->position().x, goal * 0.5f, 0.01f) << "half the way in one frame";
    Step();
    // Each frame covers half of what is left: 0.5 + 0.25 = 0.75 of the way.
    EXPECT_NEAR(marker->_targetPoint->position().x, goal * 0.75f, 0.01f);
}

TEST_F(MarkerUiTest, TheControllerKeepsOneMarkerPerAdditionWhileShown) {
    auto* connector = SceneObject::Create("Level")->AddComponent<TransformWorldObjectConnector>();
    Ref<SceneObject> markerTemplate = SceneObject::CreateTemplate("Marker");
    markerTemplate->AddComponent<TransformWorldObjectConnectorUiElement>();
    auto* controller = SceneObject::Create("Markers")->AddComponent<ControllerUnderTest>();
    controller->connector = connector;
    controller->_elementTemplate = markerTemplate->GetComponent<TransformWorldObjectConnectorUiElement>();
    controller->_isInstantiateAsFirstSibling = true;
    Ref<WorldObjectConnectorTransformTarget> a = Target({0, 0, 10}), b = Target({1, 0, 10});

    // Added before Show, so Show itself has to make markers for the targets already there. The two
    // added later reach the controller only because it listens to the connector.
    connector->AddTarget(a);
    controller->Show();
    connector->AddTarget(b);
    connector->AddTarget(a);
    ASSERT_EQ(controller->TargetsUi().size(), 3u) << "one already there at the show, two added after";
    // The list and the child order run opposite ways: the newest marker is last in the list, at
    // index 2, but is the first child, and earlier siblings are drawn first.
    EXPECT_EQ(controller->transform().GetChild(0), &controller->TargetsUi()[2]->transform())
        << "the newest drawn below the others";

    // A removal takes the first marker of the target and no more: the list a, b, a becomes b, a.
    connector->RemoveTarget(a);
    ASSERT_EQ(controller->TargetsUi().size(), 2u);
    EXPECT_EQ(controller->TargetsUi()[0]->Target(), b);
    EXPECT_EQ(controller->TargetsUi()[1]->Target(), a) << "the second marker of the twice-added target stays";
    // This target was never added, so no marker matches it.
    connector->RemoveTarget(Target({}));
    EXPECT_EQ(controller->TargetsUi().size(), 2u) << "a removal without a marker does nothing";

    controller->Hide();
    EXPECT_TRUE(controller->TargetsUi().empty());
    connector->AddTarget(b);
    EXPECT_TRUE(controller->TargetsUi().empty()) << "not listening once hidden";
    // The list is empty right after Hide, but the objects are counted only after a frame, when
    // their destruction is done.
    Step();
    EXPECT_EQ(controller->transform().childCount(), 0) << "every marker destroyed";
}

TEST_F(MarkerUiTest, TheTypeKeyedControllerShowsNoneWithoutACommonLevel) {
    // The real controller is used here, with its own search by type. The test makes no level, so
    // the search finds nothing, and Show logs that and leaves the list empty.
    auto* controller = SceneObject::Create("Markers")->AddComponent<TransformWorldObjectConnectorUiController>();
    controller->_type = "Default";
    controller->Show();
    EXPECT_TRUE(controller->TargetsUi().empty());
    EXPECT_TRUE(log.Contains("no common level holds a connector of type 'Default'"));
}

}  // namespace
}  // namespace game
