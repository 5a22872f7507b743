#pragma once

#include <string>

#include "framework/Prelude.h"

namespace game {

// What a deep link with this key does.
class DeepLinkImplementation : public DataAsset {
    ENGINE_TYPE(DeepLinkImplementation, DataAsset)

public:
    std::string _key;

    const std::string& Key() const { return _key; }
    virtual void Apply() = 0;

    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("_key", _key);
    }
};

}  // namespace game
