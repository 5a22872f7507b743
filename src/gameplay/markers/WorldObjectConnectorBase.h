#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "gameplay/commonlevels/CommonLevel.h"

namespace game {

// The current marker targets of one type key, in order of addition; marker controllers follow its two events.
template <class T>
class WorldObjectConnectorBase : public Behaviour {
public:
    Event<Ref<T>> OnTargetAdded;
    Event<Ref<T>> OnTargetRemoved;

    virtual void Initialize() {}
    virtual void Dispose() {}

    void AddTarget(Ref<T> target) {
        _currentTargets.push_back(target);
        OnTargetAdded.Invoke(target);
    }

    // Listeners hear of the removal even when the target was not listed.
    void RemoveTarget(Ref<T> target) {
        auto found = std::find(_currentTargets.begin(), _currentTargets.end(), target);
        if (found != _currentTargets.end()) _currentTargets.erase(found);
        OnTargetRemoved.Invoke(target);
    }

    const std::string& Type() const { return _type; }
    const std::vector<Ref<T>>& CurrentTargets() const { return _currentTargets; }

    void VisitFields(FieldVisitor& v) override {
        Behaviour::VisitFields(v);
        v("_level", _level);
        v("_type", _type);
    }

    // The common level the connector belongs to; none in a level of the game's own flow.
    Ref<CommonLevel> _level;
    std::string _type;

protected:
    WorldObjectConnectorBase() = default;

private:
    std::vector<Ref<T>> _currentTargets;
};

}  // namespace game
