/*
 * Takes a dying object off the updater's lists, without creating an updater just for that.
 */
#include "framework/core/updates/ICustomUpdate.h"

#include "framework/core/updates/CustomUpdater.h"

namespace game {

ICustomUpdate::~ICustomUpdate() {
    if (!CustomUpdater::HasInstance()) return;
    if (Ref<CustomUpdater> updater = CustomUpdater::Instance()) updater->Forget(this);
}

}  // namespace game
