/*
 * Aims the knob at the finger's screen point on press and during a drag, and centres it when the
 * stick is shown or released. The press, release and show overrides run the base handler first,
 * then place the knob.
 */
#include "gameplay/input/CommonInputUiControllerFixed.h"

namespace game {

void CommonInputUiControllerFixed::Show() {
    CommonInputUiControllerBase::Show();
    CentreStick();
}

void CommonInputUiControllerFixed::InputReaderBaseOnOnDrag(const NewInputInfo& info) {
    MoveStickToward(info.MousePosition);
}

void CommonInputUiControllerFixed::ReaderOnOnPointerUpEvent() {
    CommonInputUiControllerBase::ReaderOnOnPointerUpEvent();
    CentreStick();
}

void CommonInputUiControllerFixed::ReaderOnOnPointerDownEvent(Vector2 sourcePosition) {
    CommonInputUiControllerBase::ReaderOnOnPointerDownEvent(sourcePosition);
    MoveStickToward(sourcePosition);
}

}  // namespace game
