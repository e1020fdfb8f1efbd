/*
 * Passes pointer events to the joystick logic and places two images from its state. The activation
 * area is refreshed from this element's rectangle before a press and in every LateUpdate, and the
 * images are synced after a press, drag or release. joystick_ is set in the constructor and never
 * becomes null, so the methods use it unchecked.
 */
#include "engine/ui/JoystickView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

JoystickView::JoystickView() : joystick_(std::make_unique<input::OnScreenJoystick>()) {}

// Destroys the old joystick, so references taken from Joystick() must be fetched again. Null is
// ignored and the current one stays.
void JoystickView::SetJoystick(std::unique_ptr<input::OnScreenJoystick> joystick) {
    if (!joystick) return;
    joystick_->Release();
    joystick_ = std::move(joystick);
    SyncArea();
    SyncViews();
}

void JoystickView::Awake() {
    if (!GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
}

void JoystickView::OnDisable() {
    joystick_->Release();
    SyncViews();
}

void JoystickView::SyncArea() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->ScreenRect();
    joystick_->activationArea = {r.x, r.y, r.w, r.h};
}

void JoystickView::LateUpdate() {
    SyncArea();
    SyncViews();
}

void JoystickView::SyncViews() {
    auto* rt = GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    if (!rt || !canvas) return;
    const float scale = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    const Rect area = rt->ScreenRect();
    const bool visible = joystick_->Visible() && IsActiveAndEnabled();
    // Pixels on screen to a position inside this element, in canvas units from its corner.
    auto place = [&](Image* img, Vec2 screen, float diameterPixels) {
        if (!img) return;
        img->SetEnabled(visible);
        auto* irt = img->GetComponent<RectTransform>();
        if (!irt) return;
        irt->anchorMin = irt->anchorMax = {0, 0};
        irt->pivot = {0.5f, 0.5f};
        // The anchors are at the corner and the pivot is central, so this places the image's
        // centre: pixel 300 with the area at 100 and scale 2 gives 100 units. The images need to
        // be children of this element for that to hold.
        irt->anchoredPosition = (screen - area.Min()) / scale;
        irt->sizeDelta = {diameterPixels / scale, diameterPixels / scale};
    };
    place(background.Get(), joystick_->BasePosition(), joystick_->radius * 2);
    place(handle.Get(), joystick_->HandlePosition(), joystick_->radius * handleSizeFraction);
}

void JoystickView::OnPointerDown(PointerEventData& e) {
    // The rectangle may have moved since the last LateUpdate, so the press is judged against a
    // fresh area.
    SyncArea();
    joystick_->OnPointerDown(e.position, e.pointerId);
    SyncViews();
}

void JoystickView::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void JoystickView::OnDrag(PointerEventData& e) {
    joystick_->OnDrag(e.position, e.pointerId);
    SyncViews();
}

void JoystickView::OnPointerUp(PointerEventData& e) {
    joystick_->OnPointerUp(e.position, e.pointerId);
    SyncViews();
}

}  // namespace engine::ui
