#pragma once

#include "framework/core/singletons/SingletonComponent.h"
#include "platform/os/Device.h"
#include "platform/routines/Routine.h"

namespace game {

// Polls the device's internet reachability every _checkFrequency seconds of real time (so also at time scale 0)
// and tells listeners when it changes.
class NetworkManager : public SingletonComponent<NetworkManager> {
    ENGINE_TYPE(NetworkManager, SingletonComponent<NetworkManager>)

public:
    // True for every change, also between the two reachable kinds; false when the network is gone.
    Event<bool> OnNetworkReachabilityChanged;

    void Initialize() override;

    bool HasNetwork() const { return _networkReachability != engine::NetworkReachability::NotReachable; }
    engine::NetworkReachability NetworkReachability() const { return _networkReachability; }
    // A value equal to the stored one changes nothing and raises nothing.
    void SetNetworkReachability(engine::NetworkReachability value);

    void VisitFields(FieldVisitor& v) override;

private:
    engine::Routine PollReachability();

    float _checkFrequency = 1;
    engine::NetworkReachability _networkReachability = engine::NetworkReachability::NotReachable;
};

}  // namespace game
