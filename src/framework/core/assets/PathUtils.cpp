/*
 * Strips a file extension: "Screens/WinScreen.template" gives "Screens/WinScreen".
 */
#include "framework/core/assets/PathUtils.h"

namespace game {

std::string PathUtils::RemovePathExtension(std::string_view path) {
    // Also keeps size() - 2 below from wrapping around.
    if (path.size() <= 1) return "";
    size_t dot = path.rfind('.', path.size() - 2);
    if (dot == std::string_view::npos || dot == 0) return "";
    return std::string(path.substr(0, dot));
}

}  // namespace game
