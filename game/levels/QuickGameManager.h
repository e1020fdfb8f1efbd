#pragma once
// The quick game's session: a 20-minute timer of game time, an optional boss gate, the reward
// chest at the end, the death screen, and the finish that pays the coins, gives the story run
// back and returns to the main menu. The scene holds no story level controller, so nothing of
// the session reaches the story's level-start snapshot.
//
// A revive resumes the timer (ResumeAfterRevive); the chest's prize window ends the session
// through OnPrizeAccepted.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/enemies/LevelControl.h"

namespace engine::ui {
class Text;
}

namespace game {

class QuickGameManager : public engine::Component, public LevelControl {
public:
    static constexpr engine::Color kWarningColor{1, 0.34f, 0.34f, 1};
    static constexpr float kWarningFrom = 10;           // seconds left when the label turns red
    static constexpr float kEndDelay = 1;               // game seconds: chest spawn or finish
    static constexpr float kChestOpenedFinishDelay = 1; // without a prize window
    static constexpr float kPrizeAcceptedFinishDelay = 0.5f;
    static constexpr float kExitDelay = 1.5f;           // real seconds

    float sessionDurationSeconds = 1200;
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::SceneObject> deathScreenCanvas;
    bool useBossGate = false;
    engine::Ref<engine::Component> rividiBoss, dadadadBoss, ridorereBoss;
    engine::ObjectTemplate chestPrefab;
    engine::Ref<engine::SceneObject> playerTransform;
    engine::Ref<engine::Component> chestPrizeUI;  // has "ShowPrizeWindow"
    std::string exitSceneName = "MainMenu";
    float timer = 0;
    bool levelCompleted = false;
    bool levelFailed = false;
    engine::Ref<engine::SceneObject> spawnedChest;
    bool chestSpawned = false, chestOpened = false;

    bool IsCompleted() const { return levelCompleted; }
    void PlayerDeath() override;
    void ResumeAfterRevive() override { levelFailed = false; }
    void OnChestOpened();
    void OnPrizeAccepted();
    void FinishQuickGame();
    int CalculateRewardCoins() const;
    static bool IsBossDefeated(const engine::Component* boss);
    void DestroyAllEnemiesWithEffect();
    float GetRemainingTime() const { return timer; }

    // "mm:ss" of the seconds left, never below 0 ("20:00" at the start, 9.5 s reads "00:09").
    static std::string TimerLabel(float secondsLeft);

    Kind ControlKind() const override { return Kind::QuickGame; }
    bool LevelCompleted() const override { return levelCompleted; }
    float Timer() const override { return timer; }

    void Start() override;
    void Update() override;
    void OnDestroy() override { chestConnection_.Disconnect(); }

private:
    void RefreshTimerLabel();
    void BeginFinish(float delaySeconds);
    engine::Routine FinishAfter(float seconds);
    engine::Routine SpawnChest(float delaySeconds);
    engine::Routine Exit();
    bool finishBegun_ = false;
    int shownSeconds_ = -1;
    engine::Connection chestConnection_;
};

}  // namespace game
