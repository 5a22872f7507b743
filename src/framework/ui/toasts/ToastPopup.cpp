/*
 * Runs toasts one after another on pooled elements. ShowToast either starts a toast or queues it,
 * and the element's OnShowed event returns the element to the pool and starts the next toast or
 * closes the popup.
 */
#include "framework/ui/toasts/ToastPopup.h"

#include <algorithm>

#include "framework/core/pools/PoolManager.h"

namespace game {

void ToastPopup::Create() {
    Super::Create();
    // Read before any toast restyles an element, as the look for toasts without their own text
    // settings.
    if (_uiElementTemplate) _defaultTextInfo = _uiElementTemplate->Current();
}

void ToastPopup::ShowToast(const Ref<TextualToastInfo>& info) {
    if (!info || info == _currentToast) return;
    if (_currentToast) {
        if (std::find(_toastQueue.begin(), _toastQueue.end(), info) == _toastQueue.end()) _toastQueue.push_back(info);
        return;
    }
    if (!_uiElementTemplate) {
        Debug::LogError("ToastPopup has no toast element template; toast not shown");
        return;
    }
    Ref<SceneObject> object =
        PoolManager::Instance()->GetFromPool(Ref<SceneObject>(&_uiElementTemplate->sceneObject()), _elementsRoot.Get());
    auto* element = object ? object->GetComponent<ToastUiElement>() : nullptr;
    if (!element) return;
    // Set only once an element is in hand, so a failed fetch does not leave a current toast that
    // makes later ones queue.
    _currentToast = info;
    element->transform().SetLocalPosition(Vector3::zero());
    if (auto rect = _uiElementTemplate->RectTransform()) element->ApplyRect(*rect);
    element->OnShowed.Add(this, &ToastPopup::OnElementShowed);
    _createdElements.emplace_back(element);
    element->Show(*info, info->UseExtendedTextInfo ? info->ExtendedTextInfo : _defaultTextInfo);
}

void ToastPopup::OnElementShowed(ToastUiElement& element) {
    // Cleared first, because ShowToast below would otherwise put the next toast back in the queue.
    _currentToast = nullptr;
    element.OnShowed.Remove(this, &ToastPopup::OnElementShowed);
    std::erase(_createdElements, Ref<ToastUiElement>(&element));
    PoolManager::Instance()->ReturnToPool(Ref<SceneObject>(&element.sceneObject()));
    if (!_toastQueue.empty()) {
        // The copy keeps the toast alive once pop_front destroys the queue's entry.
        Ref<TextualToastInfo> next = _toastQueue.front();
        _toastQueue.pop_front();
        ShowToast(next);
    } else {
        ClosePopup();
    }
}

void ToastPopup::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_elementsRoot", _elementsRoot);
    v("_uiElementTemplate", _uiElementTemplate);
}

}  // namespace game
