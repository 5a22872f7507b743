#pragma once

#include <string>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/core/Fields.h"

namespace engine {

enum class TrackType { Animation, Audio, Activation, Signal, Control };

// One output track of a timeline: its kind and its muted flag (kept on the asset, so every player of it shares it).
struct TrackAsset {
    std::string name;
    TrackType type = TrackType::Animation;
    bool muted = false;
    void VisitFields(FieldVisitor& visitor) {
        visitor("name", name);
        visitor("type", type);
        visitor("muted", muted);
    }
};

// A timeline as content: its output tracks. Headless nothing is sequenced; the tracks keep their state.
class TimelineAsset final : public DataAsset {
    ENGINE_TYPE(TimelineAsset, DataAsset)

public:
    std::vector<TrackAsset>& GetOutputTracks() { return tracks_; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::vector<TrackAsset> tracks_;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::TrackType> {
    static constexpr EnumValue values[] = {
        {"Animation", 0}, {"Audio", 1}, {"Activation", 2}, {"Signal", 3}, {"Control", 4},
    };
};
