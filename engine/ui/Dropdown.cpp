/*
 * Holds the options and the chosen index, and builds the open list from scratch each time it is
 * shown. Show puts a blocker and a panel of option buttons under the root canvas, and Hide
 * destroys both. A live list_ is what marks the dropdown as open. Choices from the list go through
 * Set, which clamps the index, updates the caption and raises the event only on a real change. The
 * buttons' listeners hold a Ref to the dropdown, so they do nothing once it is gone.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine::ui {
namespace {

// Lets cancel close the list from any of its options.
class DropdownItem : public Component, public ICancelHandler {
public:
    explicit DropdownItem(Dropdown* owner) : owner_(owner) {}
    void OnCancel(BaseEventData&) override {
        if (Dropdown* d = owner_.Get()) d->Hide();
    }

private:
    // A Ref rather than a pointer, because the item lives under the canvas and not under the
    // dropdown.
    Ref<Dropdown> owner_;
};

}  // namespace

// Goes back to index 0 without raising onValueChanged.
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOption(OptionData option) {
    options_.push_back(std::move(option));
    RefreshShownValue();
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // With three options left, a value of 5 becomes 2; with none it becomes 0. No event is raised.
    value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
    index = std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    // Choosing the current index again raises nothing, but the caption is still refreshed in case
    // its text is out of date.
    if (index == value_) {
        RefreshShownValue();
        return;
    }
    value_ = index;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::RefreshShownValue() {
    if (Text* t = captionText.Get())
        t->SetText(value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[static_cast<size_t>(value_)].text : "");
}

std::vector<Button*> Dropdown::ItemButtons() const {
    std::vector<Button*> out;
    // Buttons already destroyed are left out, so positions in the result can differ from option
    // indices.
    for (const auto& b : items_)
        if (Button* p = b.Get()) out.push_back(p);
    return out;
}

void Dropdown::Show() {
    // An empty list is not opened, so the selection step at the end has at least one item to pick
    // from.
    if (IsExpanded() || options_.empty() || !IsActiveAndEnabled() || !IsInteractable()) return;
    auto* rt = GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    if (!canvas) return;
    SceneObject& root = canvas->Object();
    Rect mine = rt->WorldRect();
    // The list is placed from the canvas's own corner, which a letterboxed canvas moves.
    const Vec2 canvasOrigin = canvas->CanvasOrigin();
    mine.x -= canvasOrigin.x;
    mine.y -= canvasOrigin.y;
    Vec2 canvasSize = canvas->CanvasSize();

    // A transparent layer over the whole canvas: a press outside the list closes it.
    Image* blockerImage = MakeImage(root, "Dropdown Blocker", Color::Clear());
    blockerImage->GetComponent<RectTransform>()->StretchToParent();
    auto* blocker = blockerImage->Object().AddComponent<Button>();
    // No transition keeps the layer from being tinted, and no navigation keeps the keys from
    // landing on it.
    blocker->transition = Transition::None;
    blocker->navigation.mode = Navigation::Mode::None;
    Ref<Dropdown> self(this);
    blocker->onClick.AddListener([self] {
        if (Dropdown* d = self.Get()) d->Hide();
    });
    blocker_ = &blockerImage->Object();

    const float pad = 12;
    // Three options of 100 need 324 with the padding; six would need 624 and are held to 560,
    // leaving the rest to scrolling.
    const float height = std::min(listMaxHeight, itemHeight * static_cast<float>(options_.size()) + pad * 2);
    Image* panel = MakePanel(root, "Dropdown List", theme);
    auto* prt = panel->GetComponent<RectTransform>();
    float y = mine.yMax() + 8;
    // Upwards is used only when the list fits there. On a 1080 high canvas, a dropdown from 800 to
    // 900 with a 324 high list would end at 1232, so the list starts at 468. If neither side fits,
    // it stays below.
    if (y + height > canvasSize.y && mine.y - 8 - height >= 0) y = mine.y - 8 - height;  // open upwards
    // Anchors and pivot at the parent's corner make anchoredPosition the corner of the list
    // itself, measured as mine now is.
    prt->anchorMin = prt->anchorMax = prt->pivot = {0, 0};
    prt->anchoredPosition = {mine.x, y};
    prt->sizeDelta = {mine.w, height};
    list_ = &panel->Object();

    ScrollView* scroll = MakeScrollView(panel->Object(), "Scroll View", theme);
    scroll->GetComponent<RectTransform>()->StretchToParent(pad, pad, pad, pad);
    if (auto* bg = scroll->GetComponent<Image>()) bg->color = Color::Clear();
    RectTransform* content = scroll->content.Get();

    items_.clear();
    Button* previous = nullptr;
    for (size_t i = 0; i < options_.size(); ++i) {
        Button* item = MakeButton(content->Object(), options_[i].text, theme);
        item->Object().SetName("Item " + std::to_string(i));
        item->GetComponent<RectTransform>()->sizeDelta.y = itemHeight - 8;
        item->Object().AddComponent<DropdownItem>(this);
        // The current choice is marked by its label colour.
        if (static_cast<int>(i) == value_)
            if (Transform* label = item->GetTransform().Find("Text")) label->Owner().GetComponent<Text>()->color = theme.accent;
        // Copied for the listener, which runs long after the loop variable is gone.
        int index = static_cast<int>(i);
        item->onClick.AddListener([self, index] {
            if (Dropdown* d = self.Get()) {
                d->SetValue(index);
                d->Hide();
            }
        });
        // Up and down walk the list and stay in it.
        item->navigation.mode = Navigation::Mode::Explicit;
        // Links run both ways between neighbours. The first item gets no upward link and the last
        // no downward one.
        if (previous) {
            previous->navigation.selectOnDown = item;
            item->navigation.selectOnUp = previous;
        }
        previous = item;
        items_.emplace_back(item);
    }
    // Lays the list out now rather than later, before an item in it is selected.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*prt);
    // Selection moves into the list, so keys and cancel act on its items. It starts at the current
    // choice.
    if (EventSystem* es = EventSystem::Current())
        if (Button* current = items_[static_cast<size_t>(std::clamp(value_, 0, static_cast<int>(items_.size()) - 1))].Get())
            es->SetSelected(&current->Object());
}

void Dropdown::Hide() {
    // Makes repeated calls harmless, such as OnDestroy after OnDisable has already closed the
    // list.
    if (!IsExpanded()) return;
    for (Ref<SceneObject>* r : {&list_, &blocker_}) {
        if (SceneObject* o = r->Get()) {
            o->SetActive(false);  // gone from raycasts and navigation at once
            o->GetEngine().Destroy(o);
        }
        // Clearing list_ is what makes IsExpanded false, without waiting for the object to be
        // destroyed.
        r->Reset();
    }
    items_.clear();
    // Selection returns to the dropdown so that navigation goes on from there, but not to one that
    // is inactive or disabled.
    if (IsActiveAndEnabled())
        if (EventSystem* es = EventSystem::Current()) es->SetSelected(&Object());
}

// The list is not a child of the dropdown, so it has to be closed here or it would stay on the
// canvas.
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy() { Hide(); }

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

}  // namespace engine::ui
