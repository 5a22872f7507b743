#pragma once

#include <string>

#include "framework/Prelude.h"

namespace game {

// A setting read from the text behind `uri` (JSON of T's declared fields), with `defaultValue` whenever there is
// no usable text. T is a record with VisitFields.
template <class T>
class RemoteSettingsBase : public DataAsset {
public:
    const std::string& Uri() const { return uri; }
    const T& DefaultValue() const { return defaultValue; }

    void VisitFields(FieldVisitor& v) override {
        DataAsset::VisitFields(v);
        v("uri", uri);
        v("defaultValue", defaultValue);
    }

    std::string uri;
    T defaultValue{};
};

}  // namespace game
