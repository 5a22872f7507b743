/*
 * Makes, lends and takes back copies of one template. Initialize with a source must come first,
 * since CreateObject copies _targetObject. Copies are parked through SwitchActivity, whether new
 * or returned, and GetAvailableObject activates them again. An empty entry in _availableObjects is
 * a hole to refill, not an error.
 */
#include "framework/core/pools/ObjectsPool.h"

#include <algorithm>

#include "framework/core/utils/ComponentUtils.h"

namespace game {

void ObjectsPool::Initialize(const SceneObject& source) {
    // Made under an inactive pool, the master copy never wakes: only the copies handed out come alive.
    const bool active = sceneObject().activeSelf();
    sceneObject().SetActive(false);
    _targetObject = Instantiate(source, &transform());
    SwitchActivity(false, *_targetObject);
    sceneObject().SetActive(active);
    _availableObjects.clear();
}

void ObjectsPool::Initialize(int count, bool whenEmpty) {
    // After ten parked copies are all taken, the list is still ten holes long, so a whenEmpty fill
    // adds nothing.
    if (whenEmpty && !_availableObjects.empty()) return;
    for (int i = 0; i < count; ++i) CreateObject(transform(), true);
}

Ref<SceneObject> ObjectsPool::GetAvailableObject(Transform& root) {
    Ref<SceneObject> copy;
    auto live = std::find_if(_availableObjects.begin(), _availableObjects.end(),
                             [](const Ref<SceneObject>& entry) { return static_cast<bool>(entry); });
    if (live != _availableObjects.end()) {
        copy = *live;
        // Emptying the entry keeps the list's length: [A, B] becomes [hole, B], the next get takes
        // B, and a return fills the first hole.
        live->Reset();
    } else {
        // Left unlisted because it is handed out at once; it enters the list when it is returned.
        copy = CreateObject(root, false);
    }
    if (copy) copy->SetActive(true);
    return copy;
}

void ObjectsPool::ReturnObject(const Ref<SceneObject>& object) {
    if (!object) {
        Debug::LogWarning("ObjectsPool " + name() + ": can't return a destroyed object");
        return;
    }
    // An object listed twice would be handed to two callers.
    if (std::find(_availableObjects.begin(), _availableObjects.end(), object) != _availableObjects.end()) {
        Debug::LogWarning("ObjectsPool " + name() + ": " + object->name() + " is already in the pool");
        return;
    }
    auto hole = std::find_if(_availableObjects.begin(), _availableObjects.end(),
                             [](const Ref<SceneObject>& entry) { return !entry; });
    if (hole != _availableObjects.end())
        *hole = object;
    else
        _availableObjects.push_back(object);
    SwitchActivity(false, *object);
}

Ref<SceneObject> ObjectsPool::CreateObject(Transform& root, bool shouldAddInAvailable) {
    if (!_targetObject) {
        Debug::LogError("ObjectsPool " + name() + " has no template to copy");
        return {};
    }
    Ref<SceneObject> instance = Instantiate(*_targetObject, &root);
    // The plain name gives the copy the same key in PoolManager as its template.
    instance->SetName(ComponentUtils::OriginalName(*_targetObject));
    if (shouldAddInAvailable)
        ReturnObject(instance);
    else
        SwitchActivity(false, *instance);
    return instance;
}

void ObjectsPool::SwitchActivity(bool isActive, SceneObject& object) {
    object.SetActive(isActive);
    if (isActive) return;
    object.transform().SetParent(&transform(), true);
    // Keeping the world placement rewrites the local scale: a copy of scale 1 under a parent of
    // scale 2 would arrive in an unscaled pool at 2, so the template's scale is put back.
    if (_targetObject) object.transform().SetLocalScale(_targetObject->transform().localScale());
}

void ObjectsPool::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_targetObject", _targetObject);
    v("_availableObjects", _availableObjects);
}

}  // namespace game
