#pragma once
// The flying enemy templates, one per row of the kinds table's "flyers" (shipped: "Wasp",
// yellow-black with slow stingers, and "Gnat", small and quick with weak pellets), each with
// its shot "<name>Shot". They wear the ground enemies' effects (registered by
// RegisterEnemyTemplates, which calls this with the loaded rows).
#include <vector>

#include "game/enemies/EnemyKinds.h"

namespace game {

// A row with an unknown look is left out and logged. Registering again replaces.
void RegisterFlyEnemyTemplates(std::vector<FlyerKind> kinds);

}  // namespace game
