/*
 * Turns a clip event into a spawned effect by looking its key up in the serialized list.
 */
#include "gameplay/characters/animation/AnimationEffectEventHandler.h"

#include "framework/core/effects/EffectsUtils.h"

namespace game {

void AnimationEffectEventHandler::EventHandled(const std::string& eventKey) {
    const EventInfo* info = FirstWithKey(_eventInfos, eventKey);
    // An unlisted key is ignored silently, while a listed key without an effect is logged as a
    // setup error.
    if (!info) return;
    if (info->Effect)
        EffectsUtils::Spawn(*info->Effect);
    else
        Debug::LogError("AnimationEffectEventHandler on '" + sceneObject().name() + "': key '" + eventKey +
                        "' has no effect");
}

void AnimationEffectEventHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_eventInfos", _eventInfos);
}

}  // namespace game
