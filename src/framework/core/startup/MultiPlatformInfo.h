#pragma once

#include <utility>

#include "platform/core/Fields.h"

namespace game {

// A value authored per platform. The game ships on Android only, so Value is the Android value on every platform
// (an iOS device reads it too); the iOS value is kept so content keeps both.
template <class T>
class MultiPlatformInfo {
public:
    MultiPlatformInfo() = default;
    MultiPlatformInfo(T android, T ios) : _android(std::move(android)), _ios(std::move(ios)) {}

    const T& Value() const { return _android; }

    void VisitFields(engine::FieldVisitor& v) {
        v("_android", _android);
        v("_ios", _ios);
    }

protected:
    T _android{};
    T _ios{};
};

}  // namespace game
