/*
 * Keeps a chosen option index with its caption, and builds the pop-up list from a template when
 * clicked. Show copies the template, makes one row per option and puts a blocker behind the list;
 * rows and blocker both end in Hide. The list_ reference doubles as the open state, so Show does
 * nothing while it is set. Changes to the value run through Clamp and refresh the caption before
 * listeners hear of them.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Fields.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    for (const std::string& text : options) options_.push_back(OptionData{text});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // The index goes back to 0 without raising onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

int Dropdown::Clamp(int value) const {
    // With three options 7 becomes 2 and -1 becomes 0. The empty case comes first because
    // std::clamp needs an upper bound no lower than the lower one.
    return options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int value) {
    // Clamping before the comparison keeps a request past the end silent when the last option is
    // already chosen.
    value = Clamp(value);
    if (value == value_) return;
    SetValueWithoutNotify(value);
    onValueChanged_.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamp(value);
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText_.Get();
    if (!caption) return;
    caption->SetText(options_.empty() ? std::string() : options_[static_cast<size_t>(Clamp(value_))].text);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (CanReact()) Show();
}

void Dropdown::OnDisable() {
    Hide();
}

void Dropdown::Show() {
    if (IsExpanded() || !CanReact()) return;
    const std::string problem = "Dropdown '" + name() + "': ";
    RectTransform* templateRect = template_.Get();
    if (!templateRect) {
        Debug::LogError(problem + "no template; the list can't open.");
        return;
    }
    Toggle* templateItem = templateRect->sceneObject().GetComponentInChildren<Toggle>(true);
    auto* canvas = sceneObject().GetComponentInParent<Canvas>(true);
    if (!templateItem || !canvas) {
        Debug::LogError(problem + (canvas ? "its template holds no item (a Toggle)" : "it is on no canvas") +
                        "; the list can't open.");
        return;
    }

    // The copy keeps the template's hierarchy, so its first toggle is the copied item.
    Ref<SceneObject> list = Instantiate(templateRect->sceneObject(), templateRect->transform().parent());
    list->SetName("Dropdown List");
    auto* listCanvas = list->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(kListSortingOrder);
    list->AddComponent<GraphicRaycaster>();
    SceneObject& item = list->GetComponentInChildren<Toggle>(true)->sceneObject();
    auto& itemRect = RectTransform::On(*item.GetComponent<Toggle>());
    const Vector2 first = itemRect.anchoredPosition();
    const float height = itemRect.rect().height;
    const Ref<Dropdown> self(this);
    for (size_t i = 0; i < options_.size(); ++i) {
        Ref<SceneObject> row = Instantiate(item, item.transform().parent());
        row->SetName("Item " + std::to_string(i) + ": " + options_[i].text);
        // Rows go downwards from the item's own place: with the item at y = -10 and 40 high, rows
        // 0, 1 and 2 sit at -10, -50 and -90.
        RectTransform::On(*row->GetComponent<Toggle>())
            .SetAnchoredPosition(first - Vector2(0, height * static_cast<float>(i)));
        if (Text* label = row->GetComponentInChildren<Text>(true)) label->SetText(options_[i].text);
        auto* toggle = row->GetComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        const int index = static_cast<int>(i);
        // The new toggle state is ignored: clicking the row that is already on switches it off,
        // SetValue finds no change, and the list still closes. The Ref is captured instead of this
        // so that the listener can tell when the drop-down is gone.
        toggle->onValueChanged().Add([self, index](bool) {
            if (!self) return;
            self->SetValue(index);
            self->Hide();
        });
    }
    // The pattern item is hidden only after the loop, since the rows are copied from it and would
    // otherwise start inactive.
    item.SetActive(false);
    list_ = list;
    MakeBlocker(canvas->rootCanvas().sceneObject());
    list->SetActive(true);
}

void Dropdown::MakeBlocker(SceneObject& rootCanvas) {
    Ref<SceneObject> blocker = SceneObject::Create("Blocker", &rootCanvas.transform());
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    blockerCanvas->SetSortingOrder(kBlockerSortingOrder);
    blocker->AddComponent<GraphicRaycaster>();
    auto* image = blocker->AddComponent<Image>();
    // Fully transparent: the image is there to be hit by the raycaster, not to be seen.
    image->SetColor(Color(0, 0, 0, 0));
    RectTransform& rect = image->rectTransform();
    // Anchors from 0 to 1 with no size delta stretch the rect over the whole root canvas.
    rect.SetAnchorMin(Vector2::zero());
    rect.SetAnchorMax(Vector2::one());
    rect.SetSizeDelta(Vector2::zero());
    rect.SetAnchoredPosition(Vector2::zero());
    const Ref<Dropdown> self(this);
    blocker->AddComponent<Button>()->onClick().Add([self] {
        if (self) self->Hide();
    });
    blocker_ = blocker;
}

void Dropdown::Hide() {
    // Also reached from OnDisable with nothing open, when both references are null. Resetting them
    // below makes IsExpanded false at once, so Show can open a new list.
    Destroy(list_);
    Destroy(blocker_);
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("options", options_);
    visitor("value", value_);
    visitor("captionText", captionText_);
    visitor("template", template_);
}

}  // namespace engine
