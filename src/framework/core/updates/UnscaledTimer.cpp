#include "framework/core/updates/UnscaledTimer.h"

#include "framework/core/updates/CustomUpdater.h"

namespace game {

void UnscaledTimer::Start() {
    TimerBase::Start();
    if (listedOn) return;
    Ref<CustomUpdater> updater = CustomUpdater::Instance();
    updater->RegisterUnscaled(this);
    listedOn = updater;
}

void UnscaledTimer::Stop() {
    TimerBase::Stop();
    // Unlisted already, or its updater is gone and with it the list.
    if (!listedOn) return;
    Ref<CustomUpdater> updater = listedOn;
    listedOn = nullptr;
    updater->UnregisterUnscaled(this);
}

}  // namespace game
