#pragma once
// Hosts the input layer's on-screen joystick on a canvas: its own rectangle is the
// activation area (give the object a transparent Image so presses land on it), presses and
// drags inside it drive the joystick, and the background and handle images follow the
// joystick's base and handle (hidden while a dynamic joystick is not held).
//
// The joystick logic can be replaced by a subclass of input::OnScreenJoystick (the hero's
// joystick extends it) with SetJoystick.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ui {

class Image;

class JoystickView : public Component,
                     public IPointerDownHandler,
                     public IInitializePotentialDragHandler,
                     public IDragHandler,
                     public IPointerUpHandler {
public:
    JoystickView();

    Ref<Image> background;
    Ref<Image> handle;
    float handleSizeFraction = 0.9f;  // handle diameter as a share of the base's radius

    input::OnScreenJoystick& Joystick() { return *joystick_; }
    void SetJoystick(std::unique_ptr<input::OnScreenJoystick> joystick);

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    // Moves the images to the joystick's state (done every frame).
    void SyncViews();

private:
    void SyncArea();
    std::unique_ptr<input::OnScreenJoystick> joystick_;
};

}  // namespace engine::ui
