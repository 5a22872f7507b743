/*
 * Sets the mute flags of a timeline's audio tracks from SoundManager's switches: both wrappers
 * negate the enabled state and hand it to SwitchMuting.
 */
#include "framework/sound/TimelineUtils.h"

#include "framework/sound/SoundManager.h"

namespace game {

void TimelineUtils::SwitchEnablingLikeSfx(engine::PlayableDirector& director, bool withRebuilding) {
    SwitchMuting(director, !SoundManager::Instance()->IsSfxEnabled(), withRebuilding);
}

void TimelineUtils::SwitchEnablingLikeAudio(engine::PlayableDirector& director, bool withRebuilding) {
    SwitchMuting(director, !SoundManager::Instance()->IsAudioEnabled(), withRebuilding);
}

// Here isActive true means muted, so an enabled sfx switch arrives as false and unmutes.
void TimelineUtils::SwitchMuting(engine::PlayableDirector& director, bool isActive, bool withRebuilding) {
    Ref<engine::TimelineAsset> timeline = director.playableAsset();
    if (!timeline) return;
    for (engine::TrackAsset& track : timeline->GetOutputTracks())
        if (track.type == engine::TrackType::Audio) track.muted = isActive;
    if (!withRebuilding) return;
    // Read before the rebuild so the same time can be set again after it.
    const double time = director.time();
    director.RebuildGraph();
    director.SetTime(time);
}

}  // namespace game
