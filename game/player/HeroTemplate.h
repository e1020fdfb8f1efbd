#pragma once
// The hero as an object template, "Hero": body, collider, layer "Player", tag "Player", the
// animator with "Idle" and "Run" and the "IsRunning" parameter, the ground, dash and electric
// particles, the footstep source and PlayerMovement with its effect templates. Scenes build
// it with engine::Instantiate(engine::ObjectTemplate::Find("Hero"), position).
//
// The hero's touch controls live on the HUD: MakeHeroControls builds the joystick and the
// dash button with its cooldown ring and hands them to the hero's movement.
#include "engine/core/ObjectTemplate.h"

namespace engine {
class SceneObject;
}

namespace game {

class PlayerMovement;

inline constexpr const char* kHeroTemplate = "Hero";
inline constexpr const char* kHeroAccelerationEffect = "HeroAccelerationEffect";
inline constexpr const char* kHeroHitEffect = "HeroHitEffect";
inline constexpr const char* kHeroLightningHit = "HeroLightningHit";
inline constexpr const char* kHeroLightningLine = "HeroLightningLine";

// Registers the hero's templates (once per process; later calls do nothing new).
void RegisterHeroTemplates();

// The physics layer of the hero ("Player"), named on first use.
int PlayerLayer();

// A HUD canvas with the on-screen joystick over the whole screen and the dash button at the
// lower right, wired to the movement. Returns the canvas object.
engine::SceneObject* MakeHeroControls(PlayerMovement& movement);

}  // namespace game
