#pragma once

#include <vector>

#include "gameplay/slicing/CharacterLocalSlicer.h"
#include "platform/slicing/SliceKnife.h"

namespace game {

// An enemy's slicing: its limbs take blades only while CanSlice is set (from its death on).
class SliceController : public Behaviour {
    ENGINE_TYPE(SliceController, Behaviour)

public:
    // Collects the limbs under the body slicer on the next frame, and turns them off.
    virtual void Initialize();
    virtual void Dispose() {}

    // The body slicer a kill cuts through.
    Ref<CharacterLocalSlicer> CharacterSlicerSampleFast() const { return _characterSlicerSampleFast; }

    bool CanSlice() const { return _canSlice; }
    // A new value turns every collected limb on or off.
    void SetCanSlice(bool canSlice);

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<CharacterLocalSlicer> _characterSlicerSampleFast;
    bool _canSlice = true;
    std::vector<Ref<engine::LimbSliceable>> _knifeSliceables;
};

}  // namespace game
