/*
 * Opens the panel and freezes the clock on a level-up, and undoes both when told to hide. The
 * panel reference is looked up again on each call, so a panel that has gone is logged and the
 * clock is left as it was.
 */
#include "game/skills/LevelUpMenuActivator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/levels/DeathScreenFreeze.h"

namespace game {

void LevelUpMenuActivator::Start() {
    engine::SceneObject* panel = levelUpMenu.Get();
    if (!panel) {
        engine::Log::Error("LevelUpMenu is not assigned in the inspector");
        return;
    }
    // Hidden at the start, so the game does not begin with an open offer.
    panel->SetActive(false);
    if (GameManager* manager = GameManager::Instance())
        levelUpConnection_ = manager->onLevelUp.Connect([this] { ShowLevelUpMenu(); });
}

void LevelUpMenuActivator::ShowLevelUpMenu() {
    engine::SceneObject* panel = levelUpMenu.Get();
    if (!panel) {
        engine::Log::Error("LevelUpMenu is not assigned: cannot show it");
        return;
    }
    panel->SetActive(true);
    engine::Time::SetTimeScale(0);
    engine::Log::Info("Level-up menu activated");
}

void LevelUpMenuActivator::HideLevelUpMenu() {
    engine::SceneObject* panel = levelUpMenu.Get();
    if (!panel) {
        engine::Log::Error("LevelUpMenu is not assigned: cannot hide it");
        return;
    }
    panel->SetActive(false);
    // The panel closes in either case; only the clock waits while a death screen freeze is
    // applied.
    if (!DeathScreenFreeze::AnyApplied()) engine::Time::SetTimeScale(1);
    engine::Log::Info("Level-up menu deactivated");
}

// A missing panel counts as closed.
bool LevelUpMenuActivator::IsShowing() const {
    const engine::SceneObject* panel = levelUpMenu.Get();
    return panel && panel->ActiveSelf();
}

}  // namespace game
