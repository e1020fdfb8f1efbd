#pragma once
// Input in one include: action sets read from assets/input/, the devices behind them, and
// the on-screen joystick's logic.
//
//   auto controls = InputActions::Load("input/PlayerControls.json");
//   InputAction* move = controls->FindAction("Move/Input");
//   Connection onMove = move->performed.Connect([this](InputAction& a) { direction = a.ReadValue<Vec2>(); });
//   Connection onStop = move->cancelled.Connect([this](InputAction&) { direction = {}; });
//   controls->FindMap("Move")->Enable();
//
// Tests and the autoplay player feed events through the InputSystem:
//   engine.GetOrCreateSystem<InputSystem>().InjectKey("upArrow", true);
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenJoystick.h"
