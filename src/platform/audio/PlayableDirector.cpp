/*
 * Copies each output track's muted flag into graphMuted_, at the track's index, whenever the graph
 * is built.
 */
#include "platform/audio/PlayableDirector.h"

namespace engine {

void PlayableDirector::SetPlayableAsset(Ref<TimelineAsset> asset) {
    asset_ = std::move(asset);
    RebuildGraph();
}

void PlayableDirector::RebuildGraph() {
    time_ = 0;
    // Cleared before the asset is checked, so removing the asset leaves no flags of the old one.
    graphMuted_.clear();
    if (!asset_) return;
    for (const TrackAsset& track : asset_->GetOutputTracks()) graphMuted_.push_back(track.muted);
}

bool PlayableDirector::IsTrackMutedInGraph(size_t trackIndex) const {
    return trackIndex < graphMuted_.size() && graphMuted_[trackIndex];
}

void PlayableDirector::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    visitor("playableAsset", asset_);
}

}  // namespace engine
