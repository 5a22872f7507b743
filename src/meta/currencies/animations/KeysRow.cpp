/*
 * Switches each key icon on or off by its index and can ask the current HUD, if there is one, to
 * bounce the newest.
 */
#include "meta/currencies/animations/KeysRow.h"

#include "gameplay/screens/CommonUniversalScreen.h"

namespace game {

void KeysRow::SetKeysCount(int count, bool isAnimate) {
    const std::vector<Ref<SwitchableUiElementBase>>& icons = CreatedElements();
    for (size_t i = 0; i < icons.size(); ++i) {
        const int64_t index = static_cast<int64_t>(i);
        // With count 3, index 2 bounces. A count of 0, or one above the number of icons, matches
        // no index, so nothing bounces.
        if (index + 1 == count && isAnimate) {
            const Ref<SwitchableUiElementBase>& newest = icons[static_cast<size_t>(count - 1)];
            if (Ref<CommonUniversalScreen> hud = CommonUniversalScreen::Current())
                hud->BounceCurrency("Key", newest ? Ref<Transform>(&newest->transform()) : Ref<Transform>());
        }
        if (icons[i]) icons[i]->SwitchActivity(index < count);
    }
}

}  // namespace game
