#include "framework/core/components/RigidbodyClamper.h"

#include <algorithm>
#include <cmath>

namespace game {

void RigidbodyClamper::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_clampInfos", _clampInfos);
    visitor("_rigidbody", _rigidbody);
}

void RigidbodyClamper::Awake() {
    if (!_rigidbody) return;
    const auto angular = std::find_if(_clampInfos.begin(), _clampInfos.end(),
                                      [](const ClampInfo& info) { return info.Type == ClampType::AngularVelocity; });
    // The engine keeps its own cap on spin; the first angular limit replaces it (a negative one is refused there).
    if (angular != _clampInfos.end()) _rigidbody->SetMaxAngularVelocity(angular->MaxValue);
}

void RigidbodyClamper::FixedUpdate() {
    engine::Rigidbody* body = _rigidbody.Get();
    if (!body) {
        SetEnabled(false);
        return;
    }
    // A negative limit clamps to a standstill, as a magnitude cannot be below 0; a NaN one limits nothing.
    for (const ClampInfo& info : _clampInfos) {
        if (std::isnan(info.MaxValue)) continue;
        switch (info.Type) {
            case ClampType::Velocity:
                body->SetVelocity(Vector3::ClampMagnitude(body->velocity(), info.MaxValue));
                break;
            case ClampType::AngularVelocity:
                body->SetAngularVelocity(Vector3::ClampMagnitude(body->angularVelocity(), info.MaxValue));
                break;
            case ClampType::None:
                break;
        }
    }
}

void RigidbodyClamper::SetClamp(ClampType type, float value) {
    for (ClampInfo& info : _clampInfos)
        if (info.Type == type) info.MaxValue = value;
}

}  // namespace game
