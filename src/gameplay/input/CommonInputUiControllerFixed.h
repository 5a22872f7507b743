#pragma once

#include "gameplay/input/CommonInputUiControllerBase.h"

namespace game {

// A stick that stays where it was laid out; its knob points toward the finger.
class CommonInputUiControllerFixed : public CommonInputUiControllerBase {
    ENGINE_TYPE(CommonInputUiControllerFixed, CommonInputUiControllerBase)

public:
    void Show() override;
    void InputReaderBaseOnOnDrag(const NewInputInfo& info) override;
    void ReaderOnOnPointerUpEvent() override;
    void ReaderOnOnPointerDownEvent(Vector2 sourcePosition) override;
};

}  // namespace game
