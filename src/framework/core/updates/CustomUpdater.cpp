/*
 * Runs two lists of objects, one from Update and one from a routine started in Awake.
 * Registrations only queue a change; a second routine applies the queue at the end of the frame,
 * so the lists neither grow nor shrink while being walked. Forget does not wait: it blanks entries
 * at once and leaves the sweep to that second routine.
 */
#include "framework/core/updates/CustomUpdater.h"

#include <algorithm>
#include <exception>

#include "platform/routines/RoutineScheduler.h"

namespace game {

void CustomUpdater::Register(ICustomUpdate* updateObject) {
    Enqueue({updateObject, false, true});
}

void CustomUpdater::Unregister(ICustomUpdate* updateObject) {
    Enqueue({updateObject, false, false});
}

void CustomUpdater::RegisterUnscaled(ICustomUpdate* updateObject) {
    Enqueue({updateObject, true, true});
}

void CustomUpdater::UnregisterUnscaled(ICustomUpdate* updateObject) {
    Enqueue({updateObject, true, false});
}

void CustomUpdater::Forget(const ICustomUpdate* updateObject) {
    if (!updateObject) return;
    bool listed = false;
    for (auto* list : {&customUpdateObjects, &customUnscaledUpdateObjects}) {
        for (ICustomUpdate*& entry : *list) {
            if (entry != updateObject) continue;
            // Blanked rather than erased, because an object may be destroyed from inside a
            // CustomUpdate call while the list is being walked.
            entry = nullptr;
            listed = true;
        }
    }
    // A queued add would otherwise put a dangling pointer on a list at the end of the frame.
    std::erase_if(pendingChanges_, [&](const Change& c) { return c.updateObject == updateObject; });
    // The null entries are swept at the end of the frame.
    if (listed) Enqueue({nullptr, false, false});
}

void CustomUpdater::Enqueue(Change change) {
    // A null removal is let through: Forget queues one just to get the sweep run.
    if (!change.updateObject && change.add) {
        Debug::LogWarning("CustomUpdater: null update object ignored");
        return;
    }
    pendingChanges_.push_back(change);
    if (!engine::Engine::Instance().routines().IsRunning(applyRoutine_))
        applyRoutine_ = StartRoutine(ApplyChangesAtEndOfFrame());
}

engine::Routine CustomUpdater::ApplyChangesAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    std::vector<Change> changes;
    changes.swap(pendingChanges_);
    // In request order: adding and then removing an unlisted object leaves it off, while removing
    // and then adding a listed one moves it to the end.
    for (const Change& change : changes) {
        std::vector<ICustomUpdate*>& list = change.unscaled ? customUnscaledUpdateObjects : customUpdateObjects;
        if (!change.updateObject) continue;
        if (change.add) {
            list.push_back(change.updateObject);
        } else if (auto it = std::find(list.begin(), list.end(), change.updateObject); it != list.end()) {
            list.erase(it);
        }
    }
    std::erase(customUpdateObjects, nullptr);
    std::erase(customUnscaledUpdateObjects, nullptr);
}

void CustomUpdater::Awake() {
    updateRoutine = StartRoutine(UnscaledUpdateRoutine());
}

void CustomUpdater::Update() {
    const float deltaTime = Time::deltaTime();
    for (size_t i = 0; i < customUpdateObjects.size(); ++i) {
        if (ICustomUpdate* updateObject = customUpdateObjects[i]) updateObject->CustomUpdate(deltaTime);
    }
}

engine::Routine CustomUpdater::UnscaledUpdateRoutine() {
    lastUpdateTime = Time::realtimeSinceStartupAsDouble();
    co_await engine::NextFrame();
    while (true) {
        for (size_t i = 0; i < customUnscaledUpdateObjects.size(); ++i) {
            ICustomUpdate* updateObject = customUnscaledUpdateObjects[i];
            if (!updateObject) continue;
            // Read anew for each object: if the last pass ended at 10.000 s, one called at 10.016
            // gets 0.016 and a later one at 10.018 gets 0.018.
            const double now = Time::realtimeSinceStartupAsDouble();
            // A fault would end the routine and with it every real-time object for good: it ends only this call.
            try {
                updateObject->CustomUpdate(static_cast<float>(now - lastUpdateTime));
            } catch (...) {
                Debug::LogException(std::current_exception(), name());
            }
        }
        lastUpdateTime = Time::realtimeSinceStartupAsDouble();
        co_await engine::NextFrame();
    }
}

void CustomUpdater::OnDestroy() {
    if (updateRoutine) StopRoutine(updateRoutine);
}

}  // namespace game
