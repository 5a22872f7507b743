#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {

// An asynchronous resource load: completes in a later frame, on the main thread, with the loaded asset (null when
// there is none at that path, or it is not of the asked type).
class ResourceRequest final : public AsyncOperation {
public:
    const Ref<Object>& asset() const { return asset_; }
    template <class T>
    Ref<T> As() const {
        return asset_.As<T>();
    }

    void Finish(Ref<Object> asset) {
        asset_ = asset;
        Complete();
    }

private:
    Ref<Object> asset_;
};

}  // namespace engine
