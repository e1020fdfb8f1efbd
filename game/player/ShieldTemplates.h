#pragma once
// The looks of the hero's four skill shields, registered as templates by name:
//   "Shield"      a pale blue bubble
//   "MintShield"  a mint-green ring of leaves
//   "FireShield"  a ring of flame tongues over an orange glow
//   "SunShield"   a golden disc with rays
// Each is a translucent picture around the hero (a child of it) that turns or pulses slowly.
namespace engine {
class SceneObject;
}

namespace game {

class PlayerHealth;

// Safe to call more than once.
void RegisterShieldTemplates();

// Gives the hero its health with the four shields, its hit, shield and death sounds.
PlayerHealth* AddHeroHealth(engine::SceneObject& hero);

}  // namespace game
