/*
 * Lists a timeline's tracks as a field after the asset's own.
 */
#include "platform/audio/TimelineAsset.h"

namespace engine {

void TimelineAsset::VisitFields(FieldVisitor& visitor) {
    DataAsset::VisitFields(visitor);
    visitor("tracks", tracks_);
}

}  // namespace engine
