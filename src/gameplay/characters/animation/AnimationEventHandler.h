#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/Prelude.h"
#include "platform/animation/AnimationClip.h"

namespace game {

// Takes the clip events of the animator on its object; an event's key is its function name, as the clips author
// it. A locked receiver ignores them.
class AnimationEventHandler : public Behaviour, public engine::IAnimationEventReceiver {
    ENGINE_TYPE(AnimationEventHandler, Behaviour)

public:
    bool IsLocked = false;

    // Unless locked, EventHandled(key).
    virtual void OnEvent(const std::string& eventKey);
    virtual void EventHandled(const std::string& eventKey);

    void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    // The receivers act on the first entry of their list whose Key is the event's; null when none is.
    template <class Info>
    static const Info* FirstWithKey(const std::vector<Info>& infos, const std::string& eventKey) {
        for (const Info& info : infos)
            if (info.Key == eventKey) return &info;
        return nullptr;
    }
};

}  // namespace game
