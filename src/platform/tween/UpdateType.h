#pragma once

namespace engine {

// Which pass of the frame steps a tween: after Update, after LateUpdate, or with each physics step.
enum class UpdateType { Normal, Late, Fixed };

}  // namespace engine
