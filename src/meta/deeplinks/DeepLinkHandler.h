#pragma once

#include <string>
#include <vector>

#include "framework/core/singletons/SingletonComponent.h"
#include "meta/deeplinks/DeepLinkImplementation.h"

namespace game {

// Applies the action whose key a deep link carries. The platform's deep-link callback calls HandleDeepLink.
class DeepLinkHandler : public SingletonComponent<DeepLinkHandler> {
    ENGINE_TYPE(DeepLinkHandler, SingletonComponent<DeepLinkHandler>)

public:
    std::vector<Ref<DeepLinkImplementation>> _implementations;

    void HandleDeepLink(const std::string& value);
    // The first in list order whose key equals key exactly, or none.
    Ref<DeepLinkImplementation> GetImplementation(const std::string& key) const;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
