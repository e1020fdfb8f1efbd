#include "game/player/KestroJoystick.h"

#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"

namespace game {

void KestroJoystick::Awake() {
    JoystickView::Awake();
    // The base follows the finger wherever it lands.
    Joystick().dynamic = true;
}

void KestroJoystick::Start() { ShowBackground(false); }

void KestroJoystick::OnPointerDown(engine::ui::PointerEventData& e) {
    // The dynamic joystick moves its base under the press; the view then shows it and the
    // press goes on as a drag.
    JoystickView::OnPointerDown(e);
    ShowBackground(Joystick().IsHeld());
}

void KestroJoystick::OnPointerUp(engine::ui::PointerEventData& e) {
    JoystickView::OnPointerUp(e);
    // Whatever pointer let go, a released joystick reads zero.
    if (Joystick().IsHeld()) return;
    Joystick().Release();
    ShowBackground(false);
}

void KestroJoystick::ShowBackground(bool show) {
    if (auto* bg = background.Get()) bg->SetEnabled(show);
    if (auto* h = handle.Get()) h->SetEnabled(show);
}

}  // namespace game
