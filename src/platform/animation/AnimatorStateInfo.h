#pragma once

#include <string_view>

namespace engine {

// What an animator layer plays. normalizedTime counts whole loops (1.5 is half-way through the second pass).
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;  // hash of "Layer.State"
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass at speed 1
    float speed = 1;
    bool loop = false;

    // The state's name or its "Layer.State" path.
    bool IsName(std::string_view name) const;
};

}  // namespace engine
