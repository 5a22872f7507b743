/*
 * On a press, moves the whole stick element under the finger and centres its knob. From then on a
 * drag needs no position conversion: the knob is set straight from the direction and distance to
 * the drag origin.
 */
#include "gameplay/input/CommonInputUiControllerFloating.h"

#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/input/CommonInputUiElement.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace game {

// The magnitude arrives here in screen pixels with no upper limit; the element does the clamping.
void CommonInputUiControllerFloating::InputReaderBaseOnOnDrag(const NewInputInfo& info) {
    if (_inputUiElement) _inputUiElement->SetDirection(info.Direction, info.Magnitude);
}

void CommonInputUiControllerFloating::ReaderOnOnPointerDownEvent(Vector2 sourcePosition) {
    CommonInputUiControllerBase::ReaderOnOnPointerDownEvent(sourcePosition);
    Ref<ScreensManager> screens = ScreensManager::Instance();
    Ref<engine::Canvas> mainCanvas = screens->MainCanvas();
    Ref<engine::RectTransform> canvas =
        mainCanvas ? mainCanvas->sceneObject().GetComponent<engine::RectTransform>() : nullptr;
    if (canvas && _inputUiElement) {
        Vector2 local;
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas, sourcePosition,
                                                                             screens->GuiCamera().Get(), local)) {
            // The converted point is in the canvas's own space, so it is turned into a world
            // position first. If the conversion fails, the element keeps its place.
            _inputUiElement->transform().SetPosition(canvas->transform().TransformPoint(Vector3(local.x, local.y, 0)));
        }
    }
    CentreStick();
}

void CommonInputUiControllerFloating::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_shouldHide", _shouldHide);
}

}  // namespace game
