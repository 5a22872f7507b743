#pragma once

#include <vector>

#include "platform/audio/TimelineAsset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace engine {

// Plays a timeline. Its graph is built from the asset's tracks (their muted flags included) when the asset is set
// and by RebuildGraph, which, as a rebuild does, starts the graph again at time 0; a change to the asset's tracks
// reaches the graph only through a rebuild.
class PlayableDirector final : public Behaviour {
    ENGINE_TYPE(PlayableDirector, Behaviour)

public:
    Ref<TimelineAsset> playableAsset() const { return asset_; }
    void SetPlayableAsset(Ref<TimelineAsset> asset);
    double time() const { return time_; }
    void SetTime(double time) { time_ = time; }

    void RebuildGraph();
    // Whether the built graph plays that output track muted; false for an index it does not have.
    bool IsTrackMutedInGraph(size_t trackIndex) const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void AfterFieldsWritten() override { RebuildGraph(); }

private:
    Ref<TimelineAsset> asset_;
    double time_ = 0;
    std::vector<bool> graphMuted_;
};

}  // namespace engine
