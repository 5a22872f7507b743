// Arbitrary bytes as the GUID table: the reader must skip what is malformed and answer every lookup, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/assets/AssetLink.h"
#include "framework/core/assets/GuidMapper.h"
#include "framework/core/assets/PathUtils.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Debug::SetPrintEnabled(false), true);
    (void)quiet;
    engine::Reset();

    std::string_view text(reinterpret_cast<const char*>(data), size);
    game::GuidMapper::ParseContent(text);

    // The first entry's GUID, one cut short, one never listed, and the text's own first 32 bytes wherever they sit.
    std::string guids[] = {std::string(text.substr(0, game::GuidMapper::GuidLength)),
                           std::string(text.substr(0, game::GuidMapper::GuidLength / 2)),
                           std::string(game::GuidMapper::GuidLength, 'f'),
                           std::string(text.substr(size / 2, game::GuidMapper::GuidLength))};
    for (const std::string& guid : guids) {
        game::AssetLink link(guid);
        std::string path = game::GuidMapper::GuidToAssetPath(guid);
        if (link.FullPath() != path) __builtin_trap();
        (void)link.Name();
        (void)link.AssetType();
        // Nothing is installed under the in-memory resources, so a load finds nothing; it must still answer.
        if (link.IsResource() && link.GetAsset()) __builtin_trap();
        link.LoadAsync({});
        (void)game::PathUtils::RemovePathExtension(path);
    }
    engine::Engine::Instance().Step();
    return 0;
}
