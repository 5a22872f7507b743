/*
 * Resolves an element's input reader through a replaceable function, and registers a reset hook
 * that clears that function.
 */
#include "framework/ui/switchables/UiSeams.h"

#include "framework/ui/switchables/SwitchableByInputUiElement.h"
#include "platform/core/ResetHooks.h"

namespace game {

std::function<Ref<IInputReader>(const SwitchableByInputUiElement&)> UiSeams::inputReader;

namespace {
// The comma expression registers the hook during static initialisation and yields true for the
// constant.
const bool registered = (engine::ResetHooks::Add([] { UiSeams::inputReader = nullptr; }), true);
}  // namespace

Ref<IInputReader> UiSeams::InputReader(const SwitchableByInputUiElement& element) {
    (void)registered;
    // An unset function and one that returns null both end in the warning.
    Ref<IInputReader> reader = inputReader ? inputReader(element) : nullptr;
    if (!reader)
        Debug::LogWarning("SwitchableByInputUiElement on '" + element.sceneObject().name() +
                          "': no input reader; it does not follow the finger");
    return reader;
}

}  // namespace game
