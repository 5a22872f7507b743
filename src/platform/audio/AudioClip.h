#pragma once

#include "platform/core/DataAsset.h"
#include "platform/core/Fields.h"

namespace engine {

// A sound as content: its name is the asset's name, its length in seconds is data. Headless there are no samples.
class AudioClip final : public DataAsset {
    ENGINE_TYPE(AudioClip, DataAsset)

public:
    float length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    float length_ = 0;
};

}  // namespace engine
