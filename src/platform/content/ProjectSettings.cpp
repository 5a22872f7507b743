/*
 * Reads the layer table from the settings JSON and writes it into the global Layers state. Names
 * are applied first and collision pairs second, since the pairs refer to layers by name. A bad
 * entry is logged and skipped while the good ones still take effect, so a false result does not
 * mean that nothing was changed.
 */
#include "platform/content/ProjectSettings.h"

#include "platform/content/ContentFile.h"
#include "platform/core/Debug.h"
#include "platform/core/Layers.h"

namespace engine {

using Json = nlohmann::json;

namespace {

// An index as written when it is a number (a plain number can't nest), else what kind of value it is.
std::string Describe(const Json& index) {
    return index.is_number() ? index.dump() : DescribeJson(index);
}

}  // namespace

bool ProjectSettings::Load(const std::filesystem::path& contentDirectory) {
    return LoadLayers(contentDirectory / "Settings" / "Layers.json");
}

bool ProjectSettings::LoadLayers(const std::filesystem::path& file) {
    std::string text, problem;
    if (!ReadContentFile(file, text, problem)) {
        Debug::LogError(file.generic_string() + ": can't read the layer settings: " + problem);
        return false;
    }
    return ApplyLayers(text, file.generic_string());
}

bool ProjectSettings::ApplyLayers(std::string_view text, std::string_view file) {
    bool ok = true;
    // Logs and records the failure but does not leave the method; each caller decides whether to
    // return or go on with the next entry.
    auto error = [&](const std::string& problem) {
        Debug::LogError(std::string(file) + ": " + problem);
        ok = false;
    };
    Json doc;
    std::string problem;
    if (!ParseContentJson(text, doc, problem)) {
        error(problem);
        return false;
    }
    if (!doc.is_object()) {
        error("the layer settings must be a JSON object");
        return false;
    }
    for (auto& [key, value] : doc.items()) {
        (void)value;
        if (key != "layers" && key != "ignoreCollisions" && key != "$schema") error("unknown key '" + key + "'");
    }

    // Reached only once the text has parsed to an object, so an unreadable file leaves the current
    // layers alone. The names are then blanked because an empty name is what marks an index as
    // free below.
    Layers::ResetNames();
    for (int i = 0; i < Layers::kCount; ++i) Layers::SetName(i, "");
    if (auto layers = doc.find("layers"); layers != doc.end()) {
        if (!layers->is_object()) {
            error("\"layers\" must be an object of name: index");
        } else {
            for (auto& [name, index] : layers->items()) {
                // Unsigned values are compared as uint64_t before the conversion to int64_t, where
                // 18446744073709551615 would turn into -1. A float such as 3.0 is not an integer
                // here and is refused.
                bool inRange = index.is_number_integer() &&
                               !(index.is_number_unsigned() && index.get<uint64_t>() > 31) &&
                               index.get<int64_t>() >= 0 && index.get<int64_t>() < Layers::kCount;
                if (name.empty() || !inRange) {
                    error("layer '" + name + "': the index must be an integer from 0 to 31, got " + Describe(index));
                    continue;
                }
                int layer = static_cast<int>(index.get<int64_t>());
                // The first name to claim an index keeps it. JSON object keys are iterated in
                // sorted order, so with "Water": 4 and "Ground": 4 it is Ground that stays,
                // whatever their order in the file.
                if (!Layers::LayerToName(layer).empty()) {
                    error("layer '" + name + "': index " + std::to_string(layer) + " is already '" +
                          std::string(Layers::LayerToName(layer)) + "'");
                    continue;
                }
                Layers::SetName(layer, name);
            }
        }
    }

    if (auto pairs = doc.find("ignoreCollisions"); pairs != doc.end()) {
        if (!pairs->is_array()) {
            error("\"ignoreCollisions\" must be an array of [layer, layer] pairs");
            return ok;
        }
        for (const Json& pair : *pairs) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                error("an ignoreCollisions entry must be [layer name, layer name or \"*\"], got " + DescribeJson(pair));
                continue;
            }
            const std::string& a = pair[0].get_ref<const std::string&>();
            const std::string& b = pair[1].get_ref<const std::string&>();
            // -2 stands for "*" and must differ from -1, which means an unknown name.
            int la = a == "*" ? -2 : Layers::NameToLayer(a), lb = b == "*" ? -2 : Layers::NameToLayer(b);
            if (la == -1 || lb == -1) {
                // When both names are unknown, only the first is reported.
                error("ignoreCollisions: unknown layer '" + (la == -1 ? a : b) + "'");
                continue;
            }
            // "*" stands for every layer, named or not.
            for (int i = 0; i < Layers::kCount; ++i) {
                // With Ground at 3 and Water at 4, ["Ground", "Water"] makes the single call for
                // (3, 4), while ["*", "Water"] makes one for every i with j = 4.
                if (la != -2 && i != la) continue;
                for (int j = 0; j < Layers::kCount; ++j)
                    if (lb == -2 || j == lb) Layers::SetCollides(i, j, false);
            }
        }
    }
    return ok;
}

}  // namespace engine
