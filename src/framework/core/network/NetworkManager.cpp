/*
 * Stores the device's reachability and refreshes it from a routine that Initialize starts. Each
 * poll goes through SetNetworkReachability, which filters out repeats.
 */
#include "framework/core/network/NetworkManager.h"

namespace game {

namespace {

engine::NetworkReachability DeviceReachability() {
    return engine::Engine::Instance().device().internetReachability;
}

}  // namespace

void NetworkManager::Initialize() {
    Super::Initialize();
    // Written straight to the field, so the starting state raises no event.
    _networkReachability = DeviceReachability();
    StartRoutine(PollReachability());
}

void NetworkManager::SetNetworkReachability(engine::NetworkReachability value) {
    if (value == _networkReachability) return;
    // Stored before the event goes out, so a listener that asks HasNetwork sees the new state.
    _networkReachability = value;
    OnNetworkReachabilityChanged.Invoke(value != engine::NetworkReachability::NotReachable);
}

engine::Routine NetworkManager::PollReachability() {
    while (true) {
        SetNetworkReachability(DeviceReachability());
        co_await engine::WaitForSecondsRealtime(_checkFrequency);
    }
}

void NetworkManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_checkFrequency", _checkFrequency);
}

}  // namespace game
