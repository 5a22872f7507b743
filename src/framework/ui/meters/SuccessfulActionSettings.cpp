/*
 * Finds a ratio's band by a scan that stops at the first match, so bands must ascend by MaxRatio:
 * a smaller one after a larger is never reached.
 */
#include "framework/ui/meters/SuccessfulActionSettings.h"

namespace game {

SuccessfulActionType SuccessfulActionSettings::TypeForRatio(float ratio) const {
    const SuccessfulActionInfo* info = InfoForRatio(ratio);
    return info ? info->ActionType : SuccessfulActionType::None;
}

const SuccessfulActionInfo* SuccessfulActionSettings::InfoForRatio(float ratio) const {
    for (const SuccessfulActionInfo& info : actions)
        if (info.MaxRatio >= ratio) return &info;
    return nullptr;
}

}  // namespace game
