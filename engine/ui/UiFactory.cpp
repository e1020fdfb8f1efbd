/*
 * Builds ready-made interface objects in code: each maker creates an object with a RectTransform,
 * adds graphics and child objects, then adds the control and connects it to them. The theme
 * supplies most colours and sizes. Order matters within a maker: graphics must exist before a
 * control is styled, and a control's references must be set before the call that updates its
 * visuals. The makers return the component the caller is most likely to configure further, still
 * attached to its object.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

// Shared first step of nearly all makers. A null parent leaves the object at the root, as
// MakeCanvas needs.
SceneObject* NewObject(std::string name, SceneObject* parent) {
    SceneObject* o = Engine::Instance()->CreateObject(std::move(name));
    if (parent) o->GetTransform().SetParent(&parent->GetTransform(), false);
    o->AddComponent<RectTransform>();
    return o;
}

Selectable::ColorBlock Block(Color normal, Color highlighted, Color pressed, Color selected, Color disabled) {
    Selectable::ColorBlock b;
    b.normal = normal;
    b.highlighted = highlighted;
    b.pressed = pressed;
    b.selected = selected;
    b.disabled = disabled;
    return b;
}

}  // namespace

// Applies the theme to a control that already has its graphic. A target set beforehand is kept;
// otherwise the Graphic on the same object is taken, so that component has to be added first. A
// target that is not an Image gets the colour blocks but no outline width or corner radius.
void StyleSelectable(Selectable& s, const UiTheme& t) {
    // Inside a construction scope Awake has not picked the target yet.
    if (!s.targetGraphic) s.targetGraphic = s.GetComponent<Graphic>();
    s.colors = Block(t.control, t.controlHighlighted, t.controlPressed, t.controlSelected, t.controlDisabled);
    s.tintOutline = true;
    Color dimAccent{t.accent.r, t.accent.g, t.accent.b, 0.55f};
    s.outlineColors = Block(t.controlOutline, dimAccent, t.accent, t.accent, Color{t.controlOutline.r, t.controlOutline.g, t.controlOutline.b, 0.4f});
    if (auto* img = dynamic_cast<Image*>(s.targetGraphic.Get())) {
        // White is the neutral start; the visible colours come from the state blocks set above.
        img->color = Color::White();
        img->outlineColor = Color::White();
        img->outlineWidth = t.outlineWidth;
        img->cornerRadius = t.controlRadius;
    }
}

// Uses CreateObject directly, because an event system is not laid out and needs no RectTransform.
EventSystem* MakeEventSystem(std::string name) {
    SceneObject* o = Engine::Instance()->CreateObject(std::move(name));
    return o->AddComponent<EventSystem>();
}

Canvas* MakeCanvas(std::string name, int sortingOrder) {
    SceneObject* o = NewObject(std::move(name), nullptr);
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    o->AddComponent<CanvasScaler>();
    o->AddComponent<GraphicRaycaster>();
    return c;
}

RectTransform* MakeRect(SceneObject& parent, std::string name) {
    return NewObject(std::move(name), &parent)->GetComponent<RectTransform>();
}

Image* MakeImage(SceneObject& parent, std::string name, Color color) {
    SceneObject* o = NewObject(std::move(name), &parent);
    auto* img = o->AddComponent<Image>();
    img->color = color;
    return img;
}

Image* MakePanel(SceneObject& parent, std::string name, const UiTheme& t) {
    Image* img = MakeImage(parent, std::move(name), t.panel);
    img->cornerRadius = t.panelRadius;
    img->outlineWidth = t.outlineWidth;
    img->outlineColor = t.panelOutline;
    return img;
}

Image* MakeBackdrop(SceneObject& parent, const UiTheme& t) {
    Image* img = MakeImage(parent, "Backdrop", t.backdrop);
    img->GetComponent<RectTransform>()->StretchToParent();
    return img;
}

Text* MakeText(SceneObject& parent, std::string_view text, float fontSize, std::string name, const UiTheme& t) {
    SceneObject* o = NewObject(std::move(name), &parent);
    auto* label = o->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = t.text;
    return label;
}

Button* MakeButton(SceneObject& parent, std::string_view label, const UiTheme& t) {
    SceneObject* o = NewObject("Button", &parent);
    o->GetComponent<RectTransform>()->sizeDelta = {t.controlWidth, t.controlHeight};
    // Added before the styling, which looks for a Graphic on this object to use as the tint
    // target.
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    StyleSelectable(*b, t);
    Text* text = MakeText(*o, label, t.labelSize, "Text", t);
    text->GetComponent<RectTransform>()->StretchToParent(24, 8, 24, 8);
    text->bold = true;
    text->bestFit = true;
    // The label may shrink to 60 percent before it overflows, for example from 40 to 24.
    text->minFontSize = t.labelSize * 0.6f;
    b->labelGraphic = text;
    return b;
}

Slider* MakeSlider(SceneObject& parent, float minValue, float maxValue, float value, const UiTheme& t) {
    SceneObject* o = NewObject("Slider", &parent);
    o->GetComponent<RectTransform>()->sizeDelta = {t.controlWidth, 96};
    // The whole control's height is the touch target, not just the thin track.
    o->AddComponent<Image>()->color = Color::Clear();

    Image* track = MakeImage(*o, "Background", t.track);
    // Insets of 36 at top and bottom leave a bar 24 high out of 96, so the corner radius of 12
    // rounds its ends fully.
    track->GetComponent<RectTransform>()->StretchToParent(0, 36, 0, 36);
    track->cornerRadius = 12;
    track->outlineWidth = 2;
    track->outlineColor = t.panelOutline;

    // Has the same insets as the track, so the fill's anchor fractions are fractions of the
    // visible bar.
    RectTransform* fillArea = MakeRect(*o, "Fill Area");
    fillArea->StretchToParent(0, 36, 0, 36);
    Image* fill = MakeImage(fillArea->Object(), "Fill", t.accent);
    fill->cornerRadius = 12;
    auto* fillRt = fill->GetComponent<RectTransform>();
    fillRt->anchorMin = {0, 0};
    fillRt->anchorMax = {0, 1};
    // With no extra size the fill covers exactly the span between its anchors, which
    // Slider::UpdateVisuals moves. It starts with zero width.
    fillRt->sizeDelta = {0, 0};
    fillRt->anchoredPosition = {0, 0};

    // Spans the whole control. Slider converts pointer positions against the handle's parent
    // first, so this rectangle decides which value a press gives.
    RectTransform* handleArea = MakeRect(*o, "Handle Slide Area");
    handleArea->StretchToParent(0, 0, 0, 0);
    Image* handle = MakeImage(handleArea->Object(), "Handle", Color::White());
    handle->cornerRadius = 32;
    auto* handleRt = handle->GetComponent<RectTransform>();
    // The slider stretches the handle's anchors over the full height, so -32 makes it 64 high out
    // of 96. With a width of 64 and a radius of 32 it is a circle.
    handleRt->sizeDelta = {64, -32};
    handleRt->anchoredPosition = {0, 0};

    auto* s = o->AddComponent<Slider>();
    s->fillRect = fillRt;
    s->handleRect = handleRt;
    // Set explicitly, since the Graphic on the slider's own object is the clear touch area and
    // tinting that would make it visible.
    s->targetGraphic = handle;
    s->colors = Block(Color{0.92f, 0.93f, 0.95f, 1}, Color::White(), t.accent, Color::White(), t.controlDisabled);
    s->tintOutline = true;
    handle->outlineWidth = 6;
    handle->outlineColor = Color::White();
    s->outlineColors = Block(t.controlOutline, t.accent, t.accent, t.accent, t.controlOutline);
    // The range comes before the value, which would otherwise be clamped to the default 0..1. For
    // a range of 2..5 the minimum briefly exceeds the default maximum of 1; the clamp sorts the
    // two, and the next call restores the order. No listener is attached yet, so the changes go
    // unheard.
    s->SetMinValue(minValue);
    s->SetMaxValue(maxValue);
    s->SetValueWithoutNotify(value);
    s->UpdateVisuals();
    return s;
}

Scrollbar* MakeScrollbar(SceneObject& parent, bool horizontal, const UiTheme& t) {
    SceneObject* o = NewObject("Scrollbar", &parent);
    o->GetComponent<RectTransform>()->sizeDelta = horizontal ? Vec2{t.controlWidth, 16} : Vec2{16, t.controlWidth};
    o->AddComponent<Image>()->color = Color::Clear();  // the whole bar takes presses
    Image* track = MakeImage(*o, "Track", t.track);
    track->GetComponent<RectTransform>()->StretchToParent();
    track->cornerRadius = 8;
    // Track and handle let presses through, so they land on the clear image of the bar itself.
    track->raycastTarget = false;
    RectTransform* area = MakeRect(*o, "Sliding Area");
    area->StretchToParent();
    Image* handle = MakeImage(area->Object(), "Handle", t.accent);
    handle->cornerRadius = 8;
    handle->raycastTarget = false;
    auto* handleRt = handle->GetComponent<RectTransform>();
    // Along the bar the anchors follow the scroll; across it the handle is as thick as the bar.
    handleRt->anchorMin = handleRt->anchorMax = {0.5f, 0.5f};
    // The length along the bar is 0 here because it comes from the distance between the anchors.
    handleRt->sizeDelta = horizontal ? Vec2{0, 16} : Vec2{16, 0};
    auto* bar = o->AddComponent<Scrollbar>();
    bar->direction = horizontal ? Scrollbar::Direction::LeftToRight : Scrollbar::Direction::TopToBottom;
    bar->handleRect = handleRt;
    // Called once the direction and handle are set, as the handle's placement depends on both.
    bar->UpdateVisuals();
    return bar;
}

Toggle* MakeToggle(SceneObject& parent, std::string_view label, const UiTheme& t) {
    SceneObject* o = NewObject("Toggle", &parent);
    o->GetComponent<RectTransform>()->sizeDelta = {t.controlWidth, t.controlHeight};
    // Invisible, but it makes the full row a click target, label included.
    o->AddComponent<Image>()->color = Color::Clear();
    Image* box = MakeImage(*o, "Background", Color::White());
    box->GetComponent<RectTransform>()->Place({0, 0.5f}, {8, 0}, {80, 80});
    Image* check = MakeImage(box->Object(), "Checkmark", t.accent);
    // Insets of 18 on each side leave a checkmark of 44 in the box of 80.
    check->GetComponent<RectTransform>()->StretchToParent(18, 18, 18, 18);
    check->cornerRadius = 8;
    check->raycastTarget = false;
    Text* text = MakeText(*o, label, t.labelSize, "Label", t);
    text->GetComponent<RectTransform>()->StretchToParent(116, 0, 0, 0);
    text->alignment = TextAnchor::MiddleLeft;
    auto* tg = o->AddComponent<Toggle>();
    // Must come before StyleSelectable. With no target set, the styling would pick the clear image
    // on the row and turn it white.
    tg->targetGraphic = box;
    StyleSelectable(*tg, t);
    tg->graphic = check;
    tg->labelGraphic = text;
    // SetIsOn(false) would return early here, because the flag is already false, and leave the
    // checkmark showing. This call updates the graphic regardless, so it has to follow the
    // assignment of graphic.
    tg->SetIsOnWithoutNotify(false);
    return tg;
}

Dropdown* MakeDropdown(SceneObject& parent, const std::vector<std::string>& options, const UiTheme& t) {
    SceneObject* o = NewObject("Dropdown", &parent);
    o->GetComponent<RectTransform>()->sizeDelta = {t.controlWidth, t.controlHeight};
    // Serves as the styling target below, so it has to exist before StyleSelectable runs.
    o->AddComponent<Image>();
    Text* caption = MakeText(*o, "", t.labelSize, "Label", t);
    // The wide right inset keeps a long caption clear of the arrow.
    caption->GetComponent<RectTransform>()->StretchToParent(32, 8, 96, 8);
    caption->alignment = TextAnchor::MiddleLeft;
    caption->bestFit = true;
    caption->minFontSize = t.labelSize * 0.6f;
    Text* arrow = MakeText(*o, "\xE2\x96\xBC", t.labelSize * 0.7f, "Arrow", t);  // ▼
    arrow->GetComponent<RectTransform>()->Place({1, 0.5f}, {-24, 0}, {64, 64});
    arrow->color = t.accent;
    auto* d = o->AddComponent<Dropdown>();
    StyleSelectable(*d, t);
    d->theme = t;
    d->captionText = caption;
    d->labelGraphic = caption;
    // Options are added last, when the caption they may be shown in is connected.
    d->AddOptions(options);
    return d;
}

ScrollView* MakeScrollView(SceneObject& parent, std::string name, const UiTheme& t) {
    SceneObject* o = NewObject(std::move(name), &parent);
    o->GetComponent<RectTransform>()->sizeDelta = {t.controlWidth, 480};
    Image* bg = o->AddComponent<Image>();
    bg->color = t.track;
    bg->cornerRadius = t.controlRadius;
    RectTransform* viewport = MakeRect(*o, "Viewport");
    viewport->StretchToParent();
    // Clips the content to the viewport, so rows scrolled past its edge are not drawn.
    viewport->Object().AddComponent<RectMask>();
    RectTransform* content = MakeRect(viewport->Object(), "Content");
    // Anchored across the full width at the top edge with the pivot at the top, so added rows make
    // the content grow downwards while its start stays in place.
    content->anchorMin = {0, 0};
    content->anchorMax = {1, 0};
    content->pivot = {0.5f, 0};
    content->sizeDelta = {0, 0};
    content->anchoredPosition = {0, 0};
    auto* column = content->Object().AddComponent<VerticalLayoutGroup>();
    column->spacing = 8;
    column->padding = {8, 8, 8, 8};
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    // Rows keep the height they were given; only their width follows the column.
    column->childControlHeight = false;
    auto* fitter = content->Object().AddComponent<ContentSizeFitter>();
    // Takes the content's height from the column's preferred height. The anchors give it none, as
    // both lie at y = 0.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* sv = o->AddComponent<ScrollView>();
    sv->viewport = viewport;
    sv->content = content;
    return sv;
}

// Adds a column to an existing object and creates no child. Unlike the column in MakeScrollView it
// also controls the height of its children, so they need a preferred height, from a layout element
// or their own content.
VerticalLayoutGroup* MakeVerticalLayout(SceneObject& object, const UiTheme& t) {
    auto* g = object.AddComponent<VerticalLayoutGroup>();
    g->spacing = t.spacing;
    g->padding = {t.panelPadding, t.panelPadding, t.panelPadding, t.panelPadding};
    g->childAlignment = TextAnchor::UpperCenter;
    g->childControlWidth = true;
    g->childForceExpandWidth = true;
    g->childControlHeight = true;
    return g;
}

// The row counterpart of MakeVerticalLayout. It sets no padding, so a row nested in a padded
// column is not inset twice.
HorizontalLayoutGroup* MakeHorizontalLayout(SceneObject& object, const UiTheme& t) {
    auto* g = object.AddComponent<HorizontalLayoutGroup>();
    g->spacing = t.spacing;
    g->childAlignment = TextAnchor::MiddleCenter;
    g->childControlWidth = true;
    g->childControlHeight = true;
    return g;
}

}  // namespace engine::ui
