/*
 * Gives each tween test a TweenManager of its own, stepped by explicit deltas, a copy of the log
 * entries and targets it can destroy at will. The log and the object registry are shared by the
 * process, so TearDown takes the listener away, clears the tweens and frees the targets that are
 * left.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/tween/TweenManager.h"

namespace engine::testing {

// Something for a tween to belong to, so its destruction can be watched.
class TweenTarget : public Object {
public:
    TweenTarget() = default;
};

// A private manager driven by hand, with the log captured.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetPrintEnabled(false);
        // The listener holds this, so it must be removed before the fixture is destroyed.
        logToken_ = Debug::AddLogListener([this](const LogEntry& entry) { log.push_back(entry); });
    }

    void TearDown() override {
        Debug::RemoveLogListener(logToken_);
        Debug::SetPrintEnabled(true);
        tweens.Clear();
        // Handles are kept instead of pointers because a test may already have freed a target;
        // Resolve then gives null and it is skipped.
        for (ObjectHandle handle : targets_)
            if (Object* target = ObjectRegistry::Instance().Resolve(handle)) ObjectRegistry::Instance().Free(target);
    }

    void Frame(float delta) { tweens.Update(UpdateType::Normal, delta, delta); }

    // The tween refers to the caller's variable, which must stay alive for as long as the tween
    // can be stepped.
    Tween FloatTo(float& value, float end, float duration) {
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }

    TweenTarget* MakeTarget(const std::string& name) {
        Object* object = ObjectRegistry::Instance().Add(std::make_unique<TweenTarget>());
        object->SetName(name);
        targets_.push_back(object->handle());
        return static_cast<TweenTarget*>(object);
    }

    void Destroy(TweenTarget* target) { ObjectRegistry::Instance().Free(target); }

    std::vector<LogEntry> Exceptions() const {
        std::vector<LogEntry> found;
        for (const LogEntry& entry : log)
            if (entry.type == LogType::Exception) found.push_back(entry);
        return found;
    }

    TweenManager tweens;
    std::vector<LogEntry> log;

private:
    uint64_t logToken_ = 0;
    std::vector<ObjectHandle> targets_;
};

}  // namespace engine::testing
