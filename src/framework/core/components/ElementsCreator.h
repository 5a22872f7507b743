#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "platform/core/Objects.h"

namespace game {

// Keeps a number of copies of an element under a root: copies are made as the count grows and never destroyed, the
// ones past the count are only deactivated, so a row of icons can shrink and grow again without new copies.
//
// A base for concrete rows, which state their own type name (ENGINE_TYPE(KeysRow, ElementsCreator<Key>)); it states
// none itself, as every instantiation would register under the same name.
template <class T>
requires std::derived_from<T, Component>
class ElementsCreator : public Behaviour {
public:
    Ref<T> _elementTemplate;
    Ref<Transform> _createRoot;
    int _baseCount = -1;

    const std::vector<Ref<T>>& CreatedElements() const { return _createdElements; }
    int CurrentCount() const { return _currentCount; }

    void Refresh() { Refresh(_baseCount); }

    void Refresh(int targetCount) {
        _currentCount = targetCount;
        CreateMissing(targetCount);
        for (size_t i = 0; i < _createdElements.size(); ++i) {
            if (T* element = _createdElements[i].Get())
                element->sceneObject().SetActive(static_cast<int64_t>(i) < static_cast<int64_t>(targetCount));
        }
    }

    void VisitFields(FieldVisitor& visitor) override {
        Behaviour::VisitFields(visitor);
        visitor("_elementTemplate", _elementTemplate);
        visitor("_createRoot", _createRoot);
        visitor("_baseCount", _baseCount);
    }

protected:
    ElementsCreator() = default;

private:
    void CreateMissing(int targetCount) {
        const int missing = targetCount - static_cast<int>(_createdElements.size());
        if (missing <= 0) return;
        const T* original = _elementTemplate.Get();
        if (!original) {
            Debug::LogError(name() + ": ElementsCreator has no element template, " + std::to_string(missing) +
                            " element(s) not created");
            return;
        }
        for (int i = 0; i < missing; ++i) {
            if (T* copy = Instantiate(*original, _createRoot.Get())) _createdElements.emplace_back(copy);
        }
    }

    std::vector<Ref<T>> _createdElements;
    int _currentCount = 0;
};

}  // namespace game
