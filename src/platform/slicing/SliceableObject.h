#pragma once

#include "platform/events/Event.h"
#include "platform/slicing/SliceableCharacter.h"

namespace engine {

// A prop that a plane cuts in two, like a body; it and its pieces count as sliced from the first cut on.
class SliceableObject : public SliceableCharacter {
    ENGINE_TYPE(SliceableObject, SliceableCharacter)

public:
    bool IsSliced() const { return sliced_; }
    // Raised on the cut prop with the result, once its pieces are made.
    Event<const SliceResult&> OnSliced;

protected:
    void OnSliceFinished(const SliceResult& result) override;

private:
    bool sliced_ = false;
};

}  // namespace engine
