#include "platform/core/FieldErrors.h"

#include "platform/core/Debug.h"
#include "platform/core/Object.h"

namespace engine {

namespace {

// Only set inside a Scope, which puts back the one before it: there is nothing for a reset to clear.
FieldErrors::Scope*& Current() {
    static FieldErrors::Scope* current = nullptr;
    return current;
}

}  // namespace

FieldErrors::Scope::Scope(Sink sink) : sink_(std::move(sink)), previous_(Current()) {
    Current() = this;
}

FieldErrors::Scope::~Scope() {
    Current() = previous_;
}

void FieldErrors::Report(const Object& owner, std::string_view field, const std::string& problem) {
    if (Scope* scope = Current()) {
        scope->sink_(field, problem);
        return;
    }
    Debug::LogError(std::string(owner.TypeName()) + " on \"" + owner.name() + "\": field '" + std::string(field) +
                    "': " + problem);
}

}  // namespace engine
