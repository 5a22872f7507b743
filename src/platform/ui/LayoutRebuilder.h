#pragma once

#include "platform/ui/RectTransform.h"

namespace engine {

// The layout pass. A rect marked for rebuild queues its layout root (the highest parent in an unbroken chain of
// layout groups); the pass (in the frame after LateUpdate, before render) places the root canvases and then
// rebuilds each queued root: the horizontal controllers of the whole tree top-down (self controllers of an object
// before its groups), then the vertical ones. What a rebuild marks in its own tree is dropped (that tree is being
// placed); marks of other trees wait for the next pass.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // The frame's pass (installed in the engine's hooks).
    static void RunPass();
};

}  // namespace engine
