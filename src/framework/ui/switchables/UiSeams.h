#pragma once

#include <functional>

#include "framework/ui/switchables/IInputReader.h"

namespace game {

class SwitchableByInputUiElement;

// Where the UI elements reach services that are built elsewhere. Read at the moment of use; engine::Reset()
// empties them.
struct UiSeams {
    // The touch reader an element follows (its CommonInputReader); empty, or null, when there is none.
    static std::function<Ref<IInputReader>(const SwitchableByInputUiElement&)> inputReader;

    // The reader of this moment, or null (logged: an element that never hides would hide a missing reader).
    static Ref<IInputReader> InputReader(const SwitchableByInputUiElement& element);
};

}  // namespace game
