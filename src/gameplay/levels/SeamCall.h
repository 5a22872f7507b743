#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/Debug.h"

namespace game {

// Calls a seam; an empty one logs that its call was skipped and answers the default (null, false, empty).
template <class R, class... P, class... A>
R CallSeam(const std::function<R(P...)>& seam, std::string_view name, A&&... args) {
    if (seam) return seam(std::forward<A>(args)...);
    engine::Debug::Log(std::string(name) + ": not built yet, skipped");
    if constexpr (!std::is_void_v<R>) return R{};
}

}  // namespace game
