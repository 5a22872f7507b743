/*
 * Grants a deep link's reward while its collected flag in the save file is unset, then sets the
 * flag, so following the same link again grants nothing more.
 */
#include "meta/deeplinks/ResourceDeepLinkImplementation.h"

#include "platform/storage/SaveFiles.h"

namespace game {

const std::string& ResourceDeepLinkImplementation::SaveKey() {
    // Built on first use and then kept: a _key of "gift" gives "gift_deeplink_collected", and a
    // later change to _key does not alter it.
    if (_saveKey.empty()) _saveKey = _key + CollectedPostfix;
    return _saveKey;
}

bool ResourceDeepLinkImplementation::IsResourceCollected() { return engine::SaveFiles::Load(SaveKey(), false); }

void ResourceDeepLinkImplementation::SetIsResourceCollected(bool value) { engine::SaveFiles::Save(SaveKey(), value); }

void ResourceDeepLinkImplementation::Apply() {
    if (!IsResourceCollected()) {
        if (_reward) {
            _reward->Collect();
            if (_shouldUse) _reward->Use();
        } else {
            Debug::LogError("ResourceDeepLinkImplementation '" + name() + "': _reward is not set, nothing granted");
        }
    }
    SetIsResourceCollected(true);
}

void ResourceDeepLinkImplementation::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_reward", _reward);
    v("_shouldUse", _shouldUse);
}

}  // namespace game
