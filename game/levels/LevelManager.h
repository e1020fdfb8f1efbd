#pragma once
// The story level's controller: counts the level's time down, waits for every boss placed in
// the level, drops the reward chest near the hero (or, without a chest, completes 1 s after
// the timer), and completes the level once: pays the coins, teleports the hero away, records
// the level in the preference store, writes the save file and returns to the story map. In a
// quick-game session the same completion ends the session and returns to the main menu.
// It also shows the death screen when the hero dies.
//
// Bosses, the chest and its prize window belong to later subsystems; they meet the controller
// through the small interfaces below (a boss reports its defeat, a chest raises an opened
// event, the prize window has a "ShowPrizeWindow" operation, the story map records levels).
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Math.h"
#include "game/enemies/LevelControl.h"

namespace engine::ui {
class Text;
}

namespace game {

class LevelManager : public engine::Component, public LevelControl {
public:
    // What a boss controller offers the level: whether it has been beaten.
    class Boss {
    public:
        virtual ~Boss() = default;
        virtual bool IsBossDefeated() const = 0;
    };
    // What a reward chest offers: the event it raises when the hero opens it.
    class Chest {
    public:
        virtual ~Chest() = default;
        virtual engine::Event<>& ChestOpenedEvent() = 0;

        // Places `chest` under the hero on the field's middle line and connects `onOpened` to
        // the chest it makes; null when it could not be made. Shared by every level controller.
        static engine::SceneObject* SpawnFor(const engine::ObjectTemplate& chest, const engine::SceneObject& hero,
                                             std::function<void()> onOpened, engine::Connection& connection);
    };
    // The story map's record of completed levels, when one is in the scene.
    class StoryMapProgress {
    public:
        virtual ~StoryMapProgress() = default;
        virtual void CompleteLevel(int levelNumber) = 0;
    };

    static constexpr engine::Color kWarningColor{1, 0.34f, 0.34f, 1};
    static constexpr float kWarningFrom = 6;                  // seconds left when the label turns red
    static constexpr float kChestDelay = 1.5f;                // seconds of game time
    static constexpr float kCompletionDelay = 1;              // seconds of game time, without a chest
    static constexpr float kChestOpenedCompletionDelay = 1;   // seconds, without a prize window
    static constexpr float kForcedCompletionDelay = 0.5f;     // seconds of game time
    static constexpr float kNextSceneDelay = 2;               // real seconds
    static constexpr std::string_view kStoryMapScene = "StoryMap";
    static constexpr std::string_view kMainMenuScene = "MainMenu";

    // ---- Fields (declaration order of the level's record)
    float levelDuration = 60;  // seconds of game time
    float timer = 0;           // seconds left
    bool levelCompleted = false;
    bool levelFailed = false;
    engine::Ref<engine::ui::Text> timerText;
    engine::Ref<engine::SceneObject> DeathScreenCanvas;
    int currentLevelIndex = 0;                      // build index of the level scene
    engine::Ref<engine::Component> chestPrizeUI;    // has "ShowPrizeWindow"; optional
    engine::Ref<engine::Component> rividiBoss, dadadadBoss, ridorereBoss;  // each a Boss; optional
    engine::ObjectTemplate chestPrefab;             // optional reward chest
    engine::Ref<engine::SceneObject> playerTransform;  // the hero, for the chest position
    engine::Ref<engine::SceneObject> spawnedChest;
    bool chestOpened = false;
    bool chestSpawned = false;

    // ---- Operations
    void PlayerDeath() override;
    void ResetLevelStateAfterContinue() { levelFailed = false; }
    void ResumeAfterRevive() override { ResetLevelStateAfterContinue(); }
    void OnChestOpened();
    void LevelComplete();
    void ForceLevelComplete();
    int GetCurrentLevelNumber() const;
    // The kills made in this level + 10 x the character level + 100.
    int CalculateRewardCoins() const;
    float GetRemainingTime() const { return timer; }
    void DestroyAllEnemiesWithEffect();
    // Sets the completion keys in memory; the completion saves them with the save file.
    void MarkLevelCompleted();

    // The timer label's text for a number of seconds left: whole seconds modulo 60, never
    // below 0 (75.4 shows "15").
    static int TimerLabelSeconds(float secondsLeft);
    // True once a completion is on its way (timer out, forced, or chest opened) or has run.
    bool CompletionBegun() const { return completionBegun_ || levelCompleted; }

    // LevelControl, for the spawners, the enemies and the hero's health.
    Kind ControlKind() const override { return Kind::StoryLevel; }
    bool LevelCompleted() const override { return levelCompleted; }
    float Timer() const override { return timer; }

    void Start() override;
    void Update() override;
    void OnDestroy() override { chestConnection_.Disconnect(); }
    bool Call(std::string_view op) override {
        return CallByName(this, op,
                          {{"LevelComplete", &LevelManager::LevelComplete},
                           {"ForceLevelComplete", &LevelManager::ForceLevelComplete},
                           {"OnChestOpened", &LevelManager::OnChestOpened},
                           {"PlayerDeath", &LevelManager::PlayerDeath}});
    }

private:
    bool BossesDefeated() const;
    void RefreshTimerLabel();
    void BeginCompletion(float delaySeconds);
    engine::Routine CompleteAfter(float seconds);
    engine::Routine SpawnChest(float delaySeconds);
    engine::Routine LoadNextScene(std::string_view scene);

    bool completionBegun_ = false;
    int killsAtStart_ = 0;  // the store's kill count when the level started
    bool labelColourKnown_ = false;
    engine::Color labelColour_{};
    engine::Connection chestConnection_;
};

}  // namespace game
