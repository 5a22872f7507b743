/*
 * Maps short type names to TypeInfo addresses; the map does not own them, so each must outlive it.
 */
#include "platform/core/TypeInfo.h"

#include <map>
#include <string>

namespace engine {

namespace {
std::map<std::string, const TypeInfo*, std::less<>>& Types() {
    // Built on first use, so static initializers in any file may register.
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}
}  // namespace

bool TypeRegistry::Register(const TypeInfo& info) {
    Types().emplace(std::string(info.name), &info);
    return true;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

}  // namespace engine
