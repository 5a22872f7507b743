#include "framework/core/updates/Timer.h"

#include "framework/core/updates/CustomUpdater.h"

namespace game {

void Timer::Start() {
    TimerBase::Start();
    if (listedOn) return;
    Ref<CustomUpdater> updater = CustomUpdater::Instance();
    updater->Register(this);
    listedOn = updater;
}

void Timer::Stop() {
    TimerBase::Stop();
    // Unlisted already, or its updater is gone and with it the list.
    if (!listedOn) return;
    Ref<CustomUpdater> updater = listedOn;
    listedOn = nullptr;
    updater->Unregister(this);
}

}  // namespace game
