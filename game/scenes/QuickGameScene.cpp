/*
 * Hands the whole quick game scene over to LevelBuilder.
 */
#include "game/scenes/QuickGameScene.h"

#include "game/levels/LevelBuilder.h"

namespace game::scenes {

void BuildQuickGameScene(engine::Engine& engine) { LevelBuilder::BuildQuickGame(engine); }

}  // namespace game::scenes
