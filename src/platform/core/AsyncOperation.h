#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Work that completes in a later frame on the main thread (asynchronous loads). Routines can wait for it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }

    // Runs at completion, or at once when already complete.
    void OnCompleted(std::function<void()> callback) {
        if (done_) callback();
        else completed_.push_back(std::move(callback));
    }

    void SetProgress(float progress) { progress_ = progress; }
    void Complete() {
        if (done_) return;
        done_ = true;
        auto callbacks = std::move(completed_);
        for (auto& callback : callbacks) callback();
    }

private:
    bool done_ = false;
    float progress_ = 0;
    std::vector<std::function<void()>> completed_;
};

}  // namespace engine
