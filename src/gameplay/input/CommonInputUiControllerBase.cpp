/*
 * Ties an input reader to an on-screen stick, switching the stick element on pointer events and
 * turning screen points into its direction and distance. Create must run before MoveStickToward,
 * which measures from the position stored there. Show attaches the handlers to the reader and Hide
 * detaches them.
 */
#include "gameplay/input/CommonInputUiControllerBase.h"

#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/input/CommonInputReader.h"
#include "gameplay/input/CommonInputUiElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace game {

void CommonInputUiControllerBase::Create() {
    if (!_inputUiElement) {
        Debug::LogError(sceneObject().name() + ": CommonInputUiControllerBase field '_inputUiElement' is not set");
        return;
    }
    if (!_inputUiElement->RectTransform()) return;
    // Taken once, so the origin does not follow an element that moves later.
    _controllerPosition = engine::RectTransformUtility::WorldToScreenPoint(
        ScreensManager::Instance()->GuiCamera().Get(), _inputUiElement->RectTransform()->transform().position());
}

void CommonInputUiControllerBase::Show() {
    if (_inputReader) {
        _inputReader->Initialize();
        _inputReader->OnDrag.Add(this, &CommonInputUiControllerBase::InputReaderBaseOnOnDrag);
        _inputReader->OnPointerUpEvent().Add(this, &CommonInputUiControllerBase::ReaderOnOnPointerUpEvent);
        _inputReader->OnPointerDownEvent().Add(this, &CommonInputUiControllerBase::ReaderOnOnPointerDownEvent);
    } else {
        Debug::LogError(sceneObject().name() + ": CommonInputUiControllerBase field '_inputReader' is not set");
    }
    // Runs without a reader too, so the element's active state is settled either way.
    SetIsInputPressed(false);
}

void CommonInputUiControllerBase::Hide() {
    if (!_inputReader) return;
    // Dispose comes first, while the handlers are still attached, so an up event it raises still
    // clears the pressed flag.
    _inputReader->Dispose();
    _inputReader->OnDrag.Remove(this, &CommonInputUiControllerBase::InputReaderBaseOnOnDrag);
    _inputReader->OnPointerUpEvent().Remove(this, &CommonInputUiControllerBase::ReaderOnOnPointerUpEvent);
    _inputReader->OnPointerDownEvent().Remove(this, &CommonInputUiControllerBase::ReaderOnOnPointerDownEvent);
}

void CommonInputUiControllerBase::ReaderOnOnPointerUpEvent() {
    SetIsInputPressed(false);
}

void CommonInputUiControllerBase::ReaderOnOnPointerDownEvent(Vector2) {
    SetIsInputPressed(true);
}

void CommonInputUiControllerBase::SetIsInputPressed(bool value) {
    // Stored before CanShow is asked, so an answer that depends on the flag sees the new value.
    _isInputPressed = value;
    if (_inputUiElement) _inputUiElement->sceneObject().SetActive(CanShow());
}

void CommonInputUiControllerBase::MoveStickToward(const Vector2& screenPoint) {
    if (!_inputUiElement) return;
    // With the origin at (100, 100) and the point at (130, 140), the offset is (30, 40), giving
    // direction (0.6, 0.8) and distance 50. The distance is passed on without a limit.
    const Vector2 offset = screenPoint - _controllerPosition;
    _inputUiElement->SetDirection(offset.normalized(), offset.magnitude());
}

void CommonInputUiControllerBase::CentreStick() {
    if (_inputUiElement) _inputUiElement->SetDirection(Vector2::zero(), 0.0f);
}

void CommonInputUiControllerBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_inputUiElement", _inputUiElement);
    v("_inputReader", _inputReader);
}

}  // namespace game
