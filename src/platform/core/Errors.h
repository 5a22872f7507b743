#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown when code uses a Ref whose object has been destroyed (the engine logs it at the callback boundary).
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
