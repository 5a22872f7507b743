#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/ResetHooks.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutInterfaces.h"

namespace engine {

namespace {

struct Queue {
    std::vector<Ref<RectTransform>> roots;
    bool inPass = false;
};

Queue& Pending() {
    static Queue queue;
    static const bool registered = (ResetHooks::Add([] { queue = Queue{}; }), true);
    (void)registered;
    return queue;
}

bool IsLive(Component* component) {
    return component && component->isActiveAndEnabled();
}

template <class I>
std::vector<I*> LiveOn(const SceneObject& object) {
    std::vector<I*> out;
    for (I* item : object.GetComponents<I>())
        if (IsLive(dynamic_cast<Component*>(item))) out.push_back(item);
    return out;
}

bool HasLayoutGroup(const SceneObject& object) {
    return !LiveOn<ILayoutGroup>(object).empty();
}

void ControlAxis(RectTransform& rect, int axis) {
    if (!rect.sceneObject().activeInHierarchy()) return;
    // Controllers are game code too: one that throws ends only its own call (and never the frame or later passes).
    const auto call = [axis, &rect](ILayoutController* c) {
        try {
            axis == 0 ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
        } catch (...) {
            Debug::LogException(std::current_exception(),
                                rect.sceneObject().name() + (axis == 0 ? ".SetLayoutHorizontal" : ".SetLayoutVertical"));
        }
    };
    for (ILayoutSelfController* self : LiveOn<ILayoutSelfController>(rect.sceneObject())) call(self);
    for (ILayoutController* controller : LiveOn<ILayoutController>(rect.sceneObject()))
        if (!dynamic_cast<ILayoutSelfController*>(controller)) call(controller);
    Transform& t = rect.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* child = t.GetChild(i)->sceneObject().GetComponent<RectTransform>()) ControlAxis(*child, axis);
}

void Rebuild(RectTransform& root) {
    ControlAxis(root, 0);
    ControlAxis(root, 1);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    while (RectTransform* parent = root->parentRect()) {
        if (!HasLayoutGroup(parent->sceneObject())) break;
        root = parent;
    }
    Queue& queue = Pending();
    for (const Ref<RectTransform>& queued : queue.roots)
        if (queued.Get() == root) return;
    queue.roots.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Rebuild(rect);
}

void LayoutRebuilder::RunPass() {
    Queue& queue = Pending();
    if (queue.inPass) return;
    Canvas::PlaceRootCanvases();
    std::vector<Ref<RectTransform>> roots;
    roots.swap(queue.roots);
    queue.inPass = true;
    for (const Ref<RectTransform>& root : roots)
        if (RectTransform* r = root.Get()) Rebuild(*r);
    queue.inPass = false;
    // What the rebuilt trees marked again is done; marks of other trees wait for the next pass.
    std::erase_if(queue.roots, [&](const Ref<RectTransform>& r) {
        return std::any_of(roots.begin(), roots.end(), [&](const Ref<RectTransform>& done) { return done == r; });
    });
}

}  // namespace engine
