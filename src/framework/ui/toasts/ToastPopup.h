#pragma once

#include <deque>
#include <vector>

#include "framework/ui/screens/PopupBase.h"
#include "framework/ui/toasts/ToastUiElement.h"

namespace game {

// Shows one toast at a time and queues the others, first in first out, without duplicates; closes itself after
// the last one.
class ToastPopup : public PopupBase {
    ENGINE_TYPE(ToastPopup, PopupBase)

public:
    Ref<engine::Transform> _elementsRoot;
    Ref<ToastUiElement> _uiElementTemplate;

    void Create() override;
    void ShowToast(const Ref<TextualToastInfo>& info);

    const Ref<TextualToastInfo>& CurrentToast() const { return _currentToast; }
    const std::deque<Ref<TextualToastInfo>>& ToastQueue() const { return _toastQueue; }

    void VisitFields(FieldVisitor& v) override;

private:
    void OnElementShowed(ToastUiElement& element);

    Ref<TextualToastInfo> _currentToast;
    std::deque<Ref<TextualToastInfo>> _toastQueue;
    std::vector<Ref<ToastUiElement>> _createdElements;
    ToastExtendedTextInfo _defaultTextInfo;
};

}  // namespace game
