/*
 * Checks the geometry of rects: how anchors, pivot and size delta give a size and a position, and
 * how points convert between the screen and a rect. The tests hang rects under a canvas of 1080 x
 * 1920, change one input at a time and compare with numbers worked out by hand. Conversions are
 * tried both through a camera and with a null camera, the overlay case. A listener on one rect
 * counts how often its size changes.
 */
#include <array>
#include <string>

#include "UiTestSupport.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransformUtility.h"

using engine::Camera;
using engine::Canvas;
using engine::RectTransform;
using engine::RectTransformUtility;
using engine::RenderMode;
using engine::SceneObject;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;
using mathtest::Near;

namespace {

class RectTransformTest : public uitest::UiTest {
protected:
    // Anchors and pivot stay at their defaults, the centre, so an anchored position set on such a
    // rect is its offset from the parent's centre.
    RectTransform& Rect(const std::string& name, engine::Transform& parent) {
        return *SceneObject::Create(name, &parent)->AddComponent<RectTransform>();
    }
};

// Counts the size changes of the rect on its object.
class SizeProbe final : public engine::Behaviour, public engine::IRectSizeListener {
    ENGINE_TYPE(SizeProbe, engine::Behaviour)

public:
    void OnRectTransformDimensionsChange() override { ++changes; }
    int changes = 0;
};

TEST_F(RectTransformTest, AnOverlayCanvasCoversTheScreenInPixels) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* rect = canvas->GetComponent<RectTransform>();
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right, so these two pin down the whole
    // rectangle.
    EXPECT_TRUE(Near(corners[0], Vector3(0, 0, 0)));
    EXPECT_TRUE(Near(corners[2], Vector3(1080, 1920, 0)));
    Screen::SetResolution(720, 1280);
    // The canvas takes up the new resolution during the frame, so the corners are read after it.
    Step();
    rect->GetWorldCorners(corners);
    EXPECT_TRUE(Near(corners[2], Vector3(720, 1280, 0)));
}

TEST_F(RectTransformTest, AnchorsStretchWithTheParentAndKeepTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform& panel = Rect("Panel", canvas->transform());
    panel.SetSizeDelta(Vector2(400, 200));
    RectTransform& bar = Rect("Bar", panel.transform());
    bar.SetAnchorMin(Vector2(0, 1));
    bar.SetAnchorMax(Vector2(1, 1));
    bar.SetPivot(Vector2(0.5f, 1));
    // On a stretched axis the size delta is added to the span between the anchors: 400 - 20 = 380
    // wide. Vertically the anchors coincide, so 30 is the height itself.
    bar.SetSizeDelta(Vector2(-20, 30));
    bar.SetAnchoredPosition(Vector2(0, -10));
    // Added after the rect is set up, so the count starts with the panel's resize below.
    auto* probe = bar.sceneObject().AddComponent<SizeProbe>();
    EXPECT_TRUE(Near(bar.rect().size(), Vector2(380, 30)));
    // The anchors lie on the panel's top edge, 100 above its centre, and the pivot hangs 10 below
    // them: 90. In the 300 high panel the same sum is 150 - 10 = 140.
    EXPECT_TRUE(Near(Vector2(bar.transform().localPosition().x, bar.transform().localPosition().y), Vector2(0, 90)));
    panel.SetSizeDelta(Vector2(600, 300));
    EXPECT_TRUE(Near(bar.rect().size(), Vector2(580, 30)));
    EXPECT_TRUE(Near(bar.anchoredPosition(), Vector2(0, -10)));
    EXPECT_TRUE(Near(Vector2(bar.transform().localPosition().x, bar.transform().localPosition().y), Vector2(0, 140)));
    EXPECT_EQ(probe->changes, 1);
    bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_TRUE(Near(bar.rect().size(), Vector2(100, 30)));
    // The anchors stay stretched across 600, so a width of 100 needs a delta of 100 - 600 = -500.
    EXPECT_TRUE(Near(bar.sizeDelta(), Vector2(-500, 30)));
    EXPECT_EQ(probe->changes, 2);
    // Moving the transform moves the anchored position.
    bar.transform().SetLocalPosition(Vector3(5, 150, 0));
    // At a height of 150 the pivot lies exactly on the panel's top edge, where the anchors are, so
    // the anchored y is 0.
    EXPECT_TRUE(Near(bar.anchoredPosition(), Vector2(5, 0)));
}

TEST_F(RectTransformTest, ACameraCanvasConvertsThroughItsCamera) {
    auto eye = SceneObject::Create("UiCamera");
    eye->transform().SetPosition(Vector3(0, 0, -10));
    auto* camera = eye->AddComponent<Camera>();
    // Both projections must give the same screen points, because the canvas is fitted to what the
    // camera sees.
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic);
        camera->SetOrthographic(orthographic);
        Canvas* canvas = MakeCanvas("Canvas");
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(5);
        RectTransform& button = Rect("Button", canvas->transform());
        button.SetSizeDelta(Vector2(200, 100));
        button.SetAnchoredPosition(Vector2(100, -300));
        // The screen's centre, (540, 960), plus the button's offset: (640, 660).
        const Vector2 centre(540 + 100, 960 - 300);
        Vector2 local;
        ASSERT_TRUE(
            RectTransformUtility::ScreenPointToLocalPointInRectangle(button, centre + Vector2(90, -40), camera, local));
        EXPECT_TRUE(Near(local, Vector2(90, -40), 1e-2f));
        // The button reaches 100 sideways and 50 up and down from its centre, so 99 is just inside
        // and 101 just outside.
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, centre + Vector2(99, 49), camera));
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, centre + Vector2(101, 0), camera));
        EXPECT_TRUE(
            Near(RectTransformUtility::WorldToScreenPoint(camera, button.transform().position()), centre, 1e-2f));
        // Scaled to nothing (a button growing in from zero), it holds no point, not even its own centre.
        for (const Vector3& scale : {Vector3(0, 0, 0), Vector3(0, 1, 1), Vector3(1, 0, 1)}) {
            button.transform().SetLocalScale(scale);
            EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, centre, camera));
        }
        // A zero z scale still leaves the rectangle its width and height, unlike the zero x or y
        // scales above.
        button.transform().SetLocalScale(Vector3(1, 1, 0));
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, centre, camera))
            << "depth does not count";
        // Retires this round's canvas before the next round makes another for the same camera.
        canvas->sceneObject().SetActive(false);
    }
}

TEST_F(RectTransformTest, AnOverlayConvertsWithoutACamera) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform& rect = Rect("Rect", canvas->transform());
    // Half a screen left and down from the centre puts the pivot on the bottom-left pixel, so
    // screen and local points are equal.
    rect.SetAnchoredPosition(Vector2(-540, -960));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, Vector2(10, 20), nullptr, local));
    EXPECT_TRUE(Near(local, Vector2(10, 20)));
    // Without a camera x and y pass straight through and the depth of 99 is dropped.
    EXPECT_TRUE(Near(RectTransformUtility::WorldToScreenPoint(nullptr, Vector3(3, 4, 99)), Vector2(3, 4)));
}

TEST_F(RectTransformTest, AnInstantiatedCopyKeepsTheAnchoredLayout) {
    Canvas* canvas = MakeCanvas("Canvas");
    // The template has no parent while its anchors are set, so the copy has to work out its place
    // from the anchored values once it is under the canvas.
    auto templateObject = SceneObject::CreateTemplate("Badge");
    auto* rect = templateObject->AddComponent<RectTransform>();
    rect->SetAnchorMin(Vector2(1, 1));
    rect->SetAnchorMax(Vector2(1, 1));
    rect->SetSizeDelta(Vector2(50, 50));
    rect->SetAnchoredPosition(Vector2(-30, -40));
    auto copy = engine::Instantiate(*templateObject, &canvas->transform());
    auto* copied = copy->GetComponent<RectTransform>();
    EXPECT_TRUE(Near(copied->anchoredPosition(), Vector2(-30, -40)));
    // The top-right corner, (1080, 1920), less (30, 40).
    EXPECT_TRUE(Near(Vector2(copy->transform().position().x, copy->transform().position().y), Vector2(1050, 1880)));
}

}  // namespace
