#include "game/levels/DeathScreenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatus.h"
#include "engine/core/Time.h"
#include "game/core/GameModeContext.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/LevelControl.h"
#include "game/levels/LevelManager.h"
#include "game/meta/AdsManager.h"
#include "game/player/PlayerHealth.h"
#include "game/skills/LevelUpMenuActivator.h"

namespace game {

void DeathScreenManager::Start() {
    if (engine::SceneObject* screen = deathScreen.Get()) {
        screen->SetActive(false);
    } else {
        engine::Log::Error("Death Screen is not assigned in the inspector");
    }
}

void DeathScreenManager::OnContinueButton() {
    if (AdsManager* ads = AdsManager::Instance()) {
        engine::Ref<DeathScreenManager> self = this;
        ads->ShowRewardedAd([self] {
            if (DeathScreenManager* manager = self.Get()) manager->RevivePlayer();
        });
        return;
    }
    engine::Log::Warning("AdsManager not found -> revive for free.");
    RevivePlayer();
}

void DeathScreenManager::RevivePlayer() {
    if (PlayerHealth* hero = PlayerHealth::Instance()) {
        hero->RestoreHealth();
        hero->ActivateInvulnerability(kReviveInvulnerability);
    } else {
        engine::Log::Error("PlayerHealth component not found.");
    }
    if (engine::SceneObject* screen = deathScreen.Get()) screen->SetActive(false);
    // A level-up that came in the moment of the fall still waits for its skill, the level
    // held as it would be without the fall.
    const LevelUpMenuActivator* levelUp = engine::FindObjectOfType<LevelUpMenuActivator>();
    if (!levelUp || !levelUp->IsShowing()) engine::Time::SetTimeScale(1);
    // The scene's controller (story level or quick game) runs its timer again.
    LevelControl* control = LevelControl::Of(LevelControl::FindStoryLevel());
    if (!control) control = LevelControl::Of(LevelControl::FindQuickGame());
    if (control) control->ResumeAfterRevive();
    engine::Log::Info("Player revived (rewarded or free fallback).");
}

void DeathScreenManager::OnPlayAgainButton() {
    bool reloading = false;
    if (GameModeContext::IsQuickGame()) {
        // Reloading the scene ends the session and starts a fresh one; the story's level-start
        // snapshot is not the session's to restore.
        reloading = true;
    } else if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) {
        stats->RestoreSnapshotBeforeLevel();
        stats->ClearSnapshotBeforeLevel();
        reloading = true;
    }
    if (reloading) {
        auto& scenes = Object().GetEngine().Scenes();
        scenes.LoadScene(scenes.ActiveSceneBuildIndex());
        // A new attempt: the run is going again, as after a revive.
        if (engine::RunStatus::Result() == "died") engine::RunStatus::SetResult("running");
    }
    engine::Time::SetTimeScale(1);
}

void DeathScreenManager::OnLeaveButton() {
    // A quick game leaves to the first scene; the session ends as its scene closes.
    Object().GetEngine().Scenes().LoadScene(GameModeContext::IsQuickGame() ? kQuickLeaveScene : kLeaveScene);
    engine::Time::SetTimeScale(1);
}

}  // namespace game
