/*
 * Looks a deep link's text up among the configured actions and runs the matching one; text that
 * matches no key does nothing.
 */
#include "meta/deeplinks/DeepLinkHandler.h"

namespace game {

void DeepLinkHandler::HandleDeepLink(const std::string& value) {
    if (Ref<DeepLinkImplementation> implementation = GetImplementation(value)) implementation->Apply();
}

Ref<DeepLinkImplementation> DeepLinkHandler::GetImplementation(const std::string& key) const {
    for (const Ref<DeepLinkImplementation>& implementation : _implementations) {
        // Empty list slots are skipped, and the keys are compared case-sensitively.
        if (implementation && implementation->Key() == key) return implementation;
    }
    return {};
}

void DeepLinkHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_implementations", _implementations);
}

}  // namespace game
