#include "game/levels/DeathScreenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/levels/LevelManager.h"
#include "game/meta/AdsManager.h"
#include "game/player/PlayerHealth.h"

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
    engine::Time::SetTimeScale(1);
    if (auto* level = engine::FindObjectOfType<LevelManager>()) level->ResetLevelStateAfterContinue();
    engine::Log::Info("Player revived (rewarded or free fallback).");
}

void DeathScreenManager::OnPlayAgainButton() {
    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) {
        stats->RestoreSnapshotBeforeLevel();
        stats->ClearSnapshotBeforeLevel();
        auto& scenes = Object().GetEngine().Scenes();
        scenes.LoadScene(scenes.ActiveSceneBuildIndex());
    }
    engine::Time::SetTimeScale(1);
}

void DeathScreenManager::OnLeaveButton() {
    Object().GetEngine().Scenes().LoadScene(kLeaveScene);
    engine::Time::SetTimeScale(1);
}

}  // namespace game
