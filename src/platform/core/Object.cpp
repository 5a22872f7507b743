/*
 * Supplies the root TypeInfo, the base of field visiting and the throw behind a dead Ref.
 */
#include "platform/core/Object.h"

namespace engine {

const TypeInfo& Object::StaticType() {
    static const TypeInfo info{"Object", nullptr, nullptr, 0};
    return info;
}

// Reports nothing, so name_ does not reach visitors as a field from here.
void Object::VisitFields(FieldVisitor&) {}

}  // namespace engine

#include "platform/core/Ref.h"

namespace engine::detail {

void ThrowMissingReference(std::string_view typeName) {
    throw MissingReferenceError("The object of type '" + std::string(typeName) +
                                "' has been destroyed but you are still trying to access it.");
}

}  // namespace engine::detail
