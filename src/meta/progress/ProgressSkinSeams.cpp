/*
 * Keeps one shared, replaceable function for showing a video and forwards each request to it,
 * answering false at once while none is set.
 */
#include "meta/progress/ProgressSkinSeams.h"

#include "platform/core/Debug.h"
#include "platform/core/ResetHooks.h"

namespace game {

ProgressSkinSeams& ProgressSkinSeams::Instance() {
    static ProgressSkinSeams seams;
    // A static's initialiser runs once, so the reset hook is added only on the first call.
    static const bool registered = (engine::ResetHooks::Add([] { seams = ProgressSkinSeams{}; }), true);
    (void)registered;
    return seams;
}

void ProgressSkinSeams::ShowVideo(VideoCallback callback, const std::string& placement) {
    const ProgressSkinSeams& seams = Instance();
    if (seams.AdvertisementManagerShowVideo) {
        seams.AdvertisementManagerShowVideo(std::move(callback), placement);
        return;
    }
    engine::Debug::Log("AdvertisementManager.ShowVideo(" + placement + "): not built yet, no video");
    if (callback) callback(false);
}

}  // namespace game
