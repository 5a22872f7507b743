#pragma once

namespace engine {

// What a tween does when one loop ends and another follows.
enum class LoopType {
    Restart,      // jumps back to the start value
    Yoyo,         // runs back to the start value, then forward again
    Incremental,  // starts the next loop where this one ended, adding the same difference again
};

}  // namespace engine
