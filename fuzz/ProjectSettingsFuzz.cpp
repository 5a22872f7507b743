// Arbitrary bytes as Settings/Layers.json: the settings must log what is wrong and apply the rest, never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/content/ProjectSettings.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Debug::SetPrintEnabled(false), true);
    (void)quiet;
    engine::Reset();
    engine::ProjectSettings::ApplyLayers(std::string_view(reinterpret_cast<const char*>(data), size), "Layers.json");
    return 0;
}
