/*
 * Lists a controller's parameters and layers as named fields, after its base's own.
 */
#include "platform/animation/AnimatorController.h"

namespace engine {

void AnimatorController::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("parameters", parameters_);
    visitor("layers", layers_);
}

}  // namespace engine
