#pragma once

#include "gameplay/input/CommonInputUiControllerBase.h"

namespace game {

// A stick that jumps under the finger at every press; with _shouldHide it is seen only while pressed.
class CommonInputUiControllerFloating : public CommonInputUiControllerBase {
    ENGINE_TYPE(CommonInputUiControllerFloating, CommonInputUiControllerBase)

public:
    bool CanShow() const override { return _isInputPressed || !_shouldHide; }
    void InputReaderBaseOnOnDrag(const NewInputInfo& info) override;
    void ReaderOnOnPointerDownEvent(Vector2 sourcePosition) override;

    void VisitFields(FieldVisitor& v) override;

    bool _shouldHide = false;
};

}  // namespace game
