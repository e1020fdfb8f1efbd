#pragma once
// The flying enemy templates, registered by name:
//   "Wasp"   yellow-black: health 40, speed 2.6, shoots slow stingers (speed 6, damage 12)
//            from 5 units every 2.2 s
//   "Gnat"   small and quick: health 15, speed 4.2, weak pellets (speed 9, damage 4) from
//            4 units every 1.3 s
// and their shots "WaspStinger" and "GnatPellet". They reuse the ground enemies' effects
// (registered by RegisterEnemyTemplates, which calls this).

namespace game {

// Safe to call more than once.
void RegisterFlyEnemyTemplates();

}  // namespace game
