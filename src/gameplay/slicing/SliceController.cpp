#include "gameplay/slicing/SliceController.h"

namespace game {

void SliceController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_characterSlicerSampleFast", _characterSlicerSampleFast);
}

}  // namespace game
