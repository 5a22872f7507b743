/*
 * Mirrors a connector's target list as a list of UI markers. Show finds the connector, subscribes
 * to its two events and builds markers for the targets already there; from then on the events add
 * and remove markers one by one. Hide destroys the markers and ends the subscription. Derived
 * controllers change where the connector comes from by overriding FindConnector.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/ui/RequiredField.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "gameplay/commonlevels/CommonLevelsManager.h"
#include "gameplay/markers/WorldObjectConnectorBase.h"

namespace game {

// A screen component that keeps one marker (TElement) per target of a connector while its screen is shown. This
// base asks the common-level manager's current level for the connector of its type key; the controllers of the
// game's own level take the level's connector instead.
template <class TTarget, class TElement>
class WorldObjectConnectorUiControllerBase : public Behaviour, public IScreenComponent {
public:
    using Connector = WorldObjectConnectorBase<TTarget>;

    std::string _type;
    Ref<TElement> _elementTemplate;
    // Optional parent of the markers; when empty, they go under this component's own transform.
    Ref<Transform> _targetsRoot;
    bool _isInstantiateAsFirstSibling = false;

    const std::vector<Ref<TElement>>& TargetsUi() const { return _targetsUi; }

    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}

    void Show() override {
        // Drops the subscription of an earlier Show, so a repeated call can't leave two handlers
        // on the events.
        Unsubscribe();
        _targetsController = FindConnector();
        if (!_targetsController) return;
        // Subscribed before the list is copied, so a target added while the loop below creates
        // markers arrives through the event.
        _addedToken =
            _targetsController->OnTargetAdded.Add(this, &WorldObjectConnectorUiControllerBase::AddCharacterTarget);
        // RemoveTarget has two overloads, and the cast picks the one that takes a target.
        _removedToken = _targetsController->OnTargetRemoved.Add(
            this, static_cast<void (WorldObjectConnectorUiControllerBase::*)(Ref<TTarget>)>(
                      &WorldObjectConnectorUiControllerBase::RemoveTarget));
        // A copy: a marker's creation may add or remove targets.
        const std::vector<Ref<TTarget>> targets = _targetsController->CurrentTargets();
        for (const Ref<TTarget>& target : targets) AddCharacterTarget(target);
    }

    void Hide() override {
        for (auto it = _targetsUi.rbegin(); it != _targetsUi.rend(); ++it) {
            if (*it) Destroy(&(*it)->sceneObject());
        }
        _targetsUi.clear();
        Unsubscribe();
    }

    void AddCharacterTarget(Ref<TTarget> target) {
        if (!RequiredField(*this, _elementTemplate, "_elementTemplate")) return;
        Transform* root = _targetsRoot ? _targetsRoot.Get() : &transform();
        Ref<TElement> element = Instantiate(*_elementTemplate, root);
        if (!element) return;
        // Puts each new marker ahead of its siblings: targets A then B end up as B, A under the
        // root, while _targetsUi still holds A, B.
        if (_isInstantiateAsFirstSibling) element->transform().SetAsFirstSibling();
        element->Initialize(target);
        _targetsUi.push_back(element);
    }

    void RemoveTarget(Ref<TTarget> target) {
        auto found = std::find_if(_targetsUi.begin(), _targetsUi.end(),
                                  [&](const Ref<TElement>& element) { return element && element->Target() == target; });
        // A removal can name a target that has no marker here, and is then ignored. Just the first
        // match goes, so a target added twice keeps its second marker until it is removed again.
        if (found == _targetsUi.end()) return;
        RemoveTarget(*found);
    }

    // Takes the reference by value on purpose: the caller passes an item of _targetsUi, and the
    // erase below would leave a reference to that item dangling.
    void RemoveTarget(Ref<TElement> element) {
        auto found = std::find(_targetsUi.begin(), _targetsUi.end(), element);
        if (found == _targetsUi.end()) return;
        _targetsUi.erase(found);
        if (!element) return;
        element->Dispose();
        Destroy(&element->sceneObject());
    }

    void VisitFields(FieldVisitor& v) override {
        Behaviour::VisitFields(v);
        v("_type", _type);
        VisitMarkerFields(v);
    }

protected:
    WorldObjectConnectorUiControllerBase() = default;

    virtual Ref<Connector> FindConnector() {
        Ref<CommonLevel> level = CommonLevelsManager::ExistingCurrentLevel();
        Ref<Connector> connector = level ? level->template GetWorldObjectConnector<Connector>(_type) : nullptr;
        if (!connector)
            Debug::Log(std::string(TypeName()) + " on '" + sceneObject().name() +
                       "': no common level holds a connector of type '" + _type + "', no markers are shown");
        return connector;
    }

    // Kept apart from VisitFields so that a controller without a type key can visit the marker
    // fields alone.
    void VisitMarkerFields(FieldVisitor& v) {
        v("_elementTemplate", _elementTemplate);
        v("_targetsRoot", _targetsRoot);
        v("_isInstantiateAsFirstSibling", _isInstantiateAsFirstSibling);
    }

    // The handlers are bound to this object, so they must come off even when it is destroyed
    // without a Hide.
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe() {
        if (_targetsController) {
            _targetsController->OnTargetAdded.Remove(_addedToken);
            _targetsController->OnTargetRemoved.Remove(_removedToken);
        }
        // Clearing the tokens and the connector makes a second call do nothing.
        _addedToken = _removedToken = 0;
        _targetsController = nullptr;
    }

    Ref<Connector> _targetsController;
    std::vector<Ref<TElement>> _targetsUi;
    typename Event<Ref<TTarget>>::Token _addedToken = 0;
    typename Event<Ref<TTarget>>::Token _removedToken = 0;
};

}  // namespace game
