/*
 * Waits for the game manager, then refreshes the experience slider on each crystal event from the
 * store's progress and the manager's maximum.
 */
#include "game/skills/UIManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

void UIManager::Start() { StartRoutine(SubscribeWhenManagerExists()); }

// Checks once per frame, so this component may start before the manager exists.
engine::Routine UIManager::SubscribeWhenManagerExists() {
    while (!GameManager::Instance()) co_await engine::NextFrame();
    GameManager* manager = GameManager::Instance();
    if (!manager) {
        engine::Log::Warning("GameManager.Instance is null in UIManager");
        co_return;
    }
    // The callback captures this, so the connection is kept for OnDestroy to cut before the
    // component goes away.
    crystalConnection_ = manager->onCrystalCollected.Connect([this](int count) { UpdateCrystalSlider(count); });
}

void UIManager::UpdateCrystalSlider(int /*crystalCount*/) {
    engine::ui::Slider* slider = crystalSlider.Get();
    if (!slider) return;
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    const GameManager* manager = GameManager::Instance();
    // The value first, then the maximum.
    if (stats) slider->SetValue(stats->experienceProgress);
    if (manager) slider->SetMaxValue(static_cast<float>(manager->GetMaxCrystalCount()));
}

}  // namespace game
