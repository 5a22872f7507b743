#pragma once

#include "gameplay/slicing/CharacterLocalSlicer.h"

namespace game {

// An enemy's slicing: cutting is allowed once the enemy is dead. The slicing code completes it.
class SliceController : public Behaviour {
    ENGINE_TYPE(SliceController, Behaviour)

public:
    virtual void Initialize() { CanSlice = false; }
    virtual void Dispose() {}

    // The body slicer a kill cuts through.
    Ref<CharacterLocalSlicer> CharacterSlicerSampleFast() const { return _characterSlicerSampleFast; }

    bool CanSlice = false;

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<CharacterLocalSlicer> _characterSlicerSampleFast;
};

}  // namespace game
