#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/events/Event.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

class SceneObject;

// A choice of one option by index. onValueChanged comes only when the chosen index really changes; the caption
// text shows the chosen option.
// A click (while interactable) opens the list: a copy of `template` (an inactive child holding one item, a Toggle
// with a Text below it) beside it, with an item per option placed one item height below the other, the chosen one
// on. The list has a canvas of its own sorted above the whole screen, and a transparent blocker over the rest of the
// root canvas sits just below it: a click on an item chooses that option and closes the list, a click anywhere else
// only closes it. Disabling the drop-down closes it too.
class Dropdown final : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Dropdown, Selectable)

public:
    struct OptionData {
        std::string text;
        void VisitFields(FieldVisitor& visitor) { visitor("text", text); }
    };

    // The sorting orders of the open list and of its blocker, above any screen's canvas.
    static constexpr int kListSortingOrder = 30000;
    static constexpr int kBlockerSortingOrder = kListSortingOrder - 1;

    Dropdown() = default;

    const std::vector<OptionData>& options() const { return options_; }
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();
    int value() const { return value_; }
    // Clamped to the options (0 without any).
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    Text* captionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* text);
    void RefreshShownValue();
    Event<int>& onValueChanged() { return onValueChanged_; }

    RectTransform* dropdownTemplate() const { return template_.Get(); }
    void SetTemplate(RectTransform* rect) { template_ = rect; }
    bool IsExpanded() const { return list_ != nullptr; }
    // The open list, while it is open.
    SceneObject* list() const { return list_.Get(); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnDisable() override;

private:
    int Clamp(int value) const;
    void MakeBlocker(SceneObject& rootCanvas);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<RectTransform> template_;
    Event<int> onValueChanged_;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
};

}  // namespace engine
