/*
 * Runs a quick-game session from countdown to exit. Update counts the timer down, waits for the
 * bosses if the gate is on, then either spawns a chest or begins the finish. A chest leads to the
 * finish through OnChestOpened, or through OnPrizeAccepted when there is a prize window.
 * FinishQuickGame pays the coins, clears the field, gives the story run back and starts the exit
 * to the next scene. The flags levelCompleted, finishBegun_ and chestSpawned keep these steps from
 * running twice.
 */
#include "game/levels/QuickGameManager.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatus.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/EnemyController.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PrefsKeys.h"
#include "game/player/PlayerHealth.h"

namespace game {

void QuickGameManager::Start() {
    if (GameManager* crystals = GameManager::Instance()) crystals->SyncFromPlayerStats();
    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) {
        // The hero's ground effects (water, snow) follow the scene being played, not the
        // last story level.
        stats->SetCurrentWave(Object().GetEngine().Scenes().ActiveSceneBuildIndex());
    }
    levelCompleted = false;
    levelFailed = false;
    timer = sessionDurationSeconds;
    RefreshTimerLabel();
}

void QuickGameManager::Update() {
    if (levelCompleted || levelFailed) return;
    timer -= engine::Time::deltaTime();
    RefreshTimerLabel();
    // From here on the code runs again every frame after time is up, for as long as the bosses
    // live or a delay is pending, so what it starts must be guarded against repeats.
    if (timer > 0) return;
    if (useBossGate && !(IsBossDefeated(rividiBoss.Get()) && IsBossDefeated(dadadadBoss.Get()) &&
                         IsBossDefeated(ridorereBoss.Get())))
        return;
    if (chestPrefab) {
        if (!chestSpawned) StartRoutine(SpawnChest(kEndDelay));
    } else {
        BeginFinish(kEndDelay);
    }
}

bool QuickGameManager::IsBossDefeated(const engine::Component* boss) {
    // An empty boss slot counts as beaten, and so does a component that is not a
    // LevelManager::Boss; neither can hold the session open.
    if (!boss) return true;
    const auto* b = dynamic_cast<const LevelManager::Boss*>(boss);
    return !b || b->IsBossDefeated();
}

std::string QuickGameManager::TimerLabel(float secondsLeft) {
    const float t = secondsLeft > 0 ? secondsLeft : 0;
    // Rounds down to whole seconds: 125.7 gives 125, shown as "02:05", and anything below 0 shows
    // "00:00".
    const int whole = static_cast<int>(std::floor(t));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void QuickGameManager::RefreshTimerLabel() {
    engine::ui::Text* label = timerText.Get();
    if (!label) return;
    const int whole = static_cast<int>(std::floor(timer > 0 ? timer : 0));
    if (whole == shownSeconds_) return;  // the text changes once a second
    shownSeconds_ = whole;
    label->SetText(TimerLabel(timer));
    if (timer <= kWarningFrom) label->color = kWarningColor;
}

void QuickGameManager::BeginFinish(float delaySeconds) {
    // Update, the chest and the prize window can each ask for a finish; the first request wins and
    // its delay is the one used.
    if (finishBegun_ || levelCompleted) return;
    finishBegun_ = true;
    StartRoutine(FinishAfter(delaySeconds));
}

engine::Routine QuickGameManager::FinishAfter(float seconds) {
    co_await engine::Wait(seconds);
    FinishQuickGame();
}

engine::Routine QuickGameManager::SpawnChest(float delaySeconds) {
    // Set before the wait, so that Update does not start another chest on the frames in between.
    chestSpawned = true;
    co_await engine::Wait(delaySeconds);
    engine::SceneObject* hero = playerTransform.Get();
    // Checked after the wait, because the hero may have gone while it ran.
    if (!chestPrefab || !hero) {
        engine::Log::Warning(!chestPrefab ? "Chest prefab is not assigned in QuickGameManager."
                                          : "Player transform is not assigned in QuickGameManager.");
        co_return;
    }
    spawnedChest = LevelManager::Chest::SpawnFor(chestPrefab, *hero, [this] { OnChestOpened(); }, chestConnection_);
    engine::Log::Info("📦 Сундук заспавнен (Quick)");
}

void QuickGameManager::OnChestOpened() {
    chestOpened = true;
    if (engine::Component* prize = chestPrizeUI.Get()) {
        // With a prize window the session stays open here, and the finish comes from
        // OnPrizeAccepted.
        prize->Call("ShowPrizeWindow");
    } else {
        BeginFinish(kChestOpenedFinishDelay);
    }
}

void QuickGameManager::OnPrizeAccepted() { BeginFinish(kPrizeAcceptedFinishDelay); }

void QuickGameManager::PlayerDeath() {
    // A death after the finish must not raise the death screen over the exit.
    if (levelCompleted) return;
    levelFailed = true;
    if (engine::SceneObject* screen = deathScreenCanvas.Get()) {
        screen->SetActive(true);
        engine::Time::SetTimeScale(0);
    }
}

int QuickGameManager::CalculateRewardCoins() const {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (!stats) return 100;
    // For example, 37 kills at character level 4 pay 37 + 40 + 100 = 177 coins.
    return stats->enemiesDestroyed + 10 * stats->characterLevel + 100;
}

void QuickGameManager::DestroyAllEnemiesWithEffect() {
    std::vector<EnemyController*> enemies;
    Object().GetEngine().FindObjectsOfType(enemies);
    for (EnemyController* enemy : enemies) enemy->DieWithEffect();
}

void QuickGameManager::FinishQuickGame() {
    if (levelCompleted) return;
    // Set before any other step, so that a call made while finishing cannot pay the coins twice.
    levelCompleted = true;
    finishBegun_ = true;
    // The reward is worked out before the enemies are destroyed and the story run returns, so it
    // rests on the session's own kills and level.
    engine::Prefs::SetInt(keys::Coins, engine::Prefs::GetInt(keys::Coins, keys::CoinsDefault) + CalculateRewardCoins());
    engine::Prefs::Save();
    if (PlayerHealth* hero = PlayerHealth::Instance()) hero->Teleport();
    DestroyAllEnemiesWithEffect();
    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) stats->EndQuickSessionAndRestoreStory();
    engine::RunStatus::SetResult("completed");
    StartRoutine(Exit());
}

engine::Routine QuickGameManager::Exit() {
    // Waits in real time, so a stopped time scale cannot hold up the exit; the scale then returns
    // to 1 for the next scene.
    co_await engine::WaitRealtime(kExitDelay);
    engine::Time::SetTimeScale(1);
    Object().GetEngine().Scenes().LoadScene(exitSceneName);
}

}  // namespace game
