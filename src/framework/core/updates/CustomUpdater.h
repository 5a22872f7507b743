#pragma once

#include <vector>

#include "framework/core/singletons/SingletonComponent.h"
#include "framework/core/updates/ICustomUpdate.h"

namespace game {

// Calls plain objects every frame: the scaled list with the frame's game time step from Update, the real-time list
// with the real time since its previous pass from a routine that resumes after the frame's Update callbacks, so
// the second list goes on while the time scale is 0. Every change to the lists waits for the end of the frame.
class CustomUpdater : public SingletonComponent<CustomUpdater> {
    ENGINE_TYPE(CustomUpdater, SingletonComponent<CustomUpdater>)

public:
    // An add appends (an object may be listed twice); a remove takes out the first listing.
    void Register(ICustomUpdate* updateObject);
    void Unregister(ICustomUpdate* updateObject);
    void RegisterUnscaled(ICustomUpdate* updateObject);
    void UnregisterUnscaled(ICustomUpdate* updateObject);

    // At once, for an object being destroyed: its listings go and its pending changes are dropped.
    void Forget(const ICustomUpdate* updateObject);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Change {
        ICustomUpdate* updateObject;
        bool unscaled;
        bool add;
    };

    void Enqueue(Change change);
    // Both routines belong to this component, which ends them when it goes.
    engine::Routine UnscaledUpdateRoutine();
    engine::Routine ApplyChangesAtEndOfFrame();

    // Entries of destroyed objects read null until the next end of frame, so a pass in progress keeps its indices.
    std::vector<ICustomUpdate*> customUnscaledUpdateObjects;
    std::vector<ICustomUpdate*> customUpdateObjects;
    engine::RoutineHandle updateRoutine;
    // Real seconds since start-up at the end of the previous real-time pass; double, so long sessions keep
    // frame-sized steps exact.
    double lastUpdateTime = 0;

    std::vector<Change> pendingChanges_;
    engine::RoutineHandle applyRoutine_;
};

}  // namespace game
