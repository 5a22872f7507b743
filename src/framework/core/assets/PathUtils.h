#pragma once

#include <string>
#include <string_view>

namespace game {

class PathUtils {
public:
    // The text before the last dot. A dot at the very start or end does not count (".gitignore", "name."), and
    // without one the answer is "", not the input: callers treat "" as "not a loadable name".
    static std::string RemovePathExtension(std::string_view path);
};

}  // namespace game
