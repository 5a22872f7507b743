#pragma once

namespace engine {

// What a curve does outside its first and last key.
enum class WrapMode {
    Clamp,     // holds the value of the end key
    Loop,      // starts over from the first key
    PingPong,  // runs back and forth between the first and last key
};

}  // namespace engine
