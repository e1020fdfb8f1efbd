/*
 * Start subscribes to the manager's crystal event and draws once, so the label is right before the
 * first crystal. Refresh reads the level from the store, which GameManager updates before raising
 * that event.
 */
#include "game/core/LevelDisplay.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/ui/UiText.h"

namespace game {

void LevelDisplay::Start() {
    if (GameManager* manager = GameManager::Instance()) {
        crystalConnection_ = manager->onCrystalCollected.Connect([this](int) { Refresh(); });
    } else {
        engine::Log::Error("GameManager instance is not available.");
    }
    Refresh();
}

void LevelDisplay::Refresh() {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    engine::ui::Text* label = levelText.Get();
    // Either may be absent; the label then keeps its old text until the next crystal.
    if (!stats || !label) return;
    label->SetText(UiText("Hud_Level", {std::to_string(stats->characterLevel)}));
}

}  // namespace game
