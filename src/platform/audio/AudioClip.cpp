/*
 * Lists a clip's length as a field after the asset's own.
 */
#include "platform/audio/AudioClip.h"

namespace engine {

void AudioClip::VisitFields(FieldVisitor& visitor) {
    DataAsset::VisitFields(visitor);
    visitor("length", length_);
}

}  // namespace engine
