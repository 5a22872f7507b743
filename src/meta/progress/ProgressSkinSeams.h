#pragma once

#include <functional>
#include <string>

namespace game {

// The progress skins' call into the ads manager, which other code builds: AdvertisementManager.ShowVideo(callback,
// placement). Empty, it is logged and answers false, as the dummy network does. engine::Reset() empties it.
struct ProgressSkinSeams {
    using VideoCallback = std::function<void(bool success)>;

    std::function<void(VideoCallback callback, const std::string& placement)> AdvertisementManagerShowVideo;

    static ProgressSkinSeams& Instance();
    // Through the seam, or false at once when it is empty.
    static void ShowVideo(VideoCallback callback, const std::string& placement);
};

}  // namespace game
