/*
 * Builds the screen that the UI tests share and taps on it. SetUp clears the call log and creates
 * an event system; a test then adds canvases with MakeCanvas and images with MakeImage, and
 * presses them with Tap. An image can carry a probe that writes its pointer events into the same
 * call log the tests read, so the order of events across several objects can be compared in one
 * list. Injected input takes effect at a Step.
 */
#pragma once

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "support/Calls.h"
#include "support/EngineTest.h"

namespace uitest {

// Records every pointer event it gets as "<object>.<event>".
class PointerProbe final : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerClickHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
    ENGINE_TYPE(PointerProbe, engine::Behaviour)

public:
    void OnPointerDown(engine::PointerEventData&) override { Record("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Record("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Record("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Record("beginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Record("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Record("endDrag"); }

private:
    void Record(const char* event) { test::Calls().push_back(sceneObject().name() + "." + event); }
};

// A 1080 x 1920 overlay UI with an event system; rects are placed by their bottom-left corner in screen pixels.
class UiTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log outlives a single test, so entries left by an earlier one would show up in this
        // one's comparison.
        test::Calls().clear();
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

public:
    // Public, so that the rows of a table (lambdas) can build with them.
    using test::EngineTest::Step;

    // The raycaster lets pointer events find the images on this canvas. A canvas with a parent is
    // stretched over it, while one without a parent takes its size from the screen.
    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, engine::Transform* parent = nullptr) {
        auto object = engine::SceneObject::Create(name, parent);
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        object->AddComponent<engine::GraphicRaycaster>();
        if (parent) Stretch(*object->GetComponent<engine::RectTransform>());
        return canvas;
    }

    // With the anchors on the parent's corners a zero size delta means exactly the parent's size,
    // and the rect follows when the parent is resized.
    static void Stretch(engine::RectTransform& rect) {
        rect.SetAnchorMin(engine::Vector2::zero());
        rect.SetAnchorMax(engine::Vector2::one());
        rect.SetSizeDelta(engine::Vector2::zero());
        rect.SetAnchoredPosition(engine::Vector2::zero());
    }

    // An image at (x, y) with size (w, h) in pixels of its parent (a screen-filling rect).
    engine::Image* MakeImage(const std::string& name, engine::Transform& parent, float x, float y, float w, float h,
                             bool probe = false) {
        auto object = engine::SceneObject::Create(name, &parent);
        auto* image = object->AddComponent<engine::Image>();
        auto& rect = image->rectTransform();
        // With anchors and pivot all at the bottom left, the anchored position is the image's own
        // corner and the size delta its size: (100, 500) with 400 x 100 covers up to (500, 600).
        rect.SetAnchorMin(engine::Vector2::zero());
        rect.SetAnchorMax(engine::Vector2::zero());
        rect.SetPivot(engine::Vector2::zero());
        rect.SetSizeDelta(engine::Vector2(w, h));
        rect.SetAnchoredPosition(engine::Vector2(x, y));
        if (probe) object->AddComponent<PointerProbe>();
        return image;
    }

    // Press and release get a frame each, so both have been handled when this returns and the next
    // tap starts afresh.
    void Tap(const engine::Vector2& at) {
        engine::InputInjector::Press(0, at);
        Step();
        engine::InputInjector::Release(0);
        Step();
    }
};

}  // namespace uitest
