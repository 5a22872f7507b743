#include "gameplay/input/CommonInputUiControllerFloating.h"

#include "gameplay/input/CommonInputUiElement.h"
#include "gameplay/input/InputUiSeams.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace game {

void CommonInputUiControllerFloating::InputReaderBaseOnOnDrag(const NewInputInfo& info) {
    if (_inputUiElement) _inputUiElement->SetDirection(info.Direction, info.Magnitude);
}

void CommonInputUiControllerFloating::ReaderOnOnPointerDownEvent(Vector2 sourcePosition) {
    CommonInputUiControllerBase::ReaderOnOnPointerDownEvent(sourcePosition);
    if (Ref<engine::RectTransform> canvas = InputUiSeams::MainCanvasRect(); canvas && _inputUiElement) {
        Vector2 local;
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas, sourcePosition,
                                                                             InputUiSeams::UiCamera(), local)) {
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
