/*
 * Passes the scene's two widgets to the surviving GameManager, which redraws both at once; without
 * a manager it only logs.
 */
#include "game/core/GameUIInitializer.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace game {

void GameUIInitializer::Start() {
    GameManager* manager = GameManager::Instance();
    if (!manager) {
        engine::Log::Error("GameManager instance is not available.");
        return;
    }
    manager->SetUIReferences(crystalSlider.Get(), levelText.Get());
}

}  // namespace game
