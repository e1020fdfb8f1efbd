/*
 * Runs a level from its first frame to the next scene. Update counts the timer down and, once it
 * has run out and the bosses are beaten, either spawns the chest or begins completion. The delayed
 * routines all end in LevelComplete, which pays the reward, saves, clears the field and loads the
 * next scene. The flags levelCompleted, levelFailed, chestSpawned and completionBegun_ are shared
 * by these steps, because Update repeats its checks each frame while the routines are still
 * waiting.
 */
#include "game/levels/LevelManager.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatus.h"
#include "engine/core/Saturating.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameModeContext.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/FlyEnemy.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/SaveSystem.h"
#include "game/player/PlayerHealth.h"

namespace game {

void LevelManager::Start() {
    if (GameManager* crystals = GameManager::Instance()) {
        crystals->Object().SendMessage("UpdateCrystalSlider");
    } else {
        engine::Log::Error("GameManager instance is not available.");
    }
    // Seeded only when the key is absent, so unlocks already earned are kept.
    if (!engine::Prefs::HasKey(keys::MaxUnlockedLevel)) {
        engine::Prefs::SetInt(keys::MaxUnlockedLevel, 1);
        engine::Prefs::Save();
    }
    PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    // The snapshot comes before SetCurrentWave below, so it holds the stats as they were before
    // this level touched them.
    if (stats) stats->SaveSnapshotBeforeLevel();
    // The reward pays this level's kills; the store counts since the run or the launch began.
    killsAtStart_ = stats ? stats->enemiesDestroyed : 0;

    levelCompleted = false;
    levelFailed = false;
    timer = levelDuration;

    currentLevelIndex = Object().GetEngine().Scenes().ActiveSceneBuildIndex();
    if (stats) stats->SetCurrentWave(currentLevelIndex);
    RefreshTimerLabel();
}

void LevelManager::Update() {
    if (levelCompleted || levelFailed) return;
    timer -= engine::Time::deltaTime();
    RefreshTimerLabel();

    // The timer is not clamped: while a boss lives it runs on below zero, and this check passes on
    // the first frame after the last boss falls.
    if (timer > 0 || !BossesDefeated()) return;
    if (chestPrefab) {
        if (!chestSpawned) StartRoutine(SpawnChest(kChestDelay));
    } else {
        BeginCompletion(kCompletionDelay);
    }
}

bool LevelManager::BossesDefeated() const {
    // Each boss placed in the level must be beaten; one that is gone from the scene no longer
    // holds the level open.
    for (const engine::Ref<engine::Component>* slot : {&rividiBoss, &ridorereBoss, &dadadadBoss}) {
        engine::Component* c = slot->Get();
        if (!c) continue;
        // An empty slot or a component that is not a Boss is skipped, so a level without bosses
        // counts as beaten and waits for the timer alone.
        if (const auto* boss = dynamic_cast<const Boss*>(c); boss && !boss->IsBossDefeated()) return false;
    }
    return true;
}

// Rounds down and shows the seconds within the minute: 59.9 gives 59, 75.2 gives 15, 60 gives 0,
// and anything below 1, negatives included, gives 0.
int LevelManager::TimerLabelSeconds(float secondsLeft) {
    const int whole = static_cast<int>(std::floor(secondsLeft));
    return whole <= 0 ? 0 : whole % 60;
}

void LevelManager::RefreshTimerLabel() {
    engine::ui::Text* label = timerText.Get();
    if (!label) return;
    // The normal colour is taken once, before the first tint, so the warning colour can never be
    // remembered as the normal one.
    if (!labelColourKnown_) {
        labelColour_ = label->color;
        labelColourKnown_ = true;
    }
    // The label is rebuilt only when the shown second changes.
    const int seconds = TimerLabelSeconds(timer);
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, seconds).ptr;
    // to_chars writes no terminating zero, so the view's length has to come from the end pointer.
    const std::string_view text(digits, static_cast<size_t>(end - digits));
    if (label->GetText() != text) label->SetText(text);
    label->color = timer <= kWarningFrom ? kWarningColor : labelColour_;
}

void LevelManager::BeginCompletion(float delaySeconds) {
    // Update calls this each frame until the level completes; without the flag, every frame of the
    // delay would start another routine.
    if (completionBegun_) return;
    completionBegun_ = true;
    StartRoutine(CompleteAfter(delaySeconds));
}

engine::Routine LevelManager::CompleteAfter(float seconds) {
    co_await engine::Wait(seconds);
    LevelComplete();
}

engine::SceneObject* LevelManager::Chest::SpawnFor(const engine::ObjectTemplate& chest, const engine::SceneObject& hero,
                                                  std::function<void()> onOpened, engine::Connection& connection) {
    const engine::Vec3 at = hero.GetTransform().Position();
    // The chest takes the hero's x and z, but its height is set to 0 whatever the hero's y is.
    engine::SceneObject* made = engine::Instantiate(chest, {at.x, 0, at.z});
    if (!made) return nullptr;
    for (const auto& c : made->Components()) {
        if (auto* openable = dynamic_cast<Chest*>(c.get())) {
            connection = openable->ChestOpenedEvent().Connect(std::move(onOpened));
            // The callback has been moved away, so the search must stop at the first Chest. If
            // there is none, the object is still returned and the connection is left untouched.
            break;
        }
    }
    return made;
}

engine::Routine LevelManager::SpawnChest(float delaySeconds) {
    // Raised before the wait, so Update does not start a second chest during the delay.
    chestSpawned = true;
    co_await engine::Wait(delaySeconds);
    // Read after the wait, so the chest appears where the hero stands at that moment, and a hero
    // who has gone by then is noticed.
    engine::SceneObject* hero = playerTransform.Get();
    if (!chestPrefab || !hero) {
        engine::Log::Warning(!chestPrefab ? "Chest prefab is not assigned in LevelManager."
                                          : "Player transform is not assigned in LevelManager.");
        co_return;
    }
    spawnedChest = LevelManager::Chest::SpawnFor(chestPrefab, *hero, [this] { OnChestOpened(); }, chestConnection_);
    engine::Log::Info("📦 Сундук заспавнен");
}

void LevelManager::OnChestOpened() {
    engine::Log::Info("✅ Сундук открыт игроком");
    chestOpened = true;
    // With a prize window assigned, no completion starts here; the level stays open until
    // something else ends it, such as ForceLevelComplete.
    if (engine::Component* prize = chestPrizeUI.Get()) {
        prize->Call("ShowPrizeWindow");
    } else {
        completionBegun_ = true;
        StartRoutine(CompleteAfter(kChestOpenedCompletionDelay));
    }
}

// Skips the timer, boss and chest conditions. It may overlap a completion that is already waiting;
// the check in LevelComplete lets only the first to arrive pay out.
void LevelManager::ForceLevelComplete() {
    if (levelCompleted) return;
    completionBegun_ = true;
    StartRoutine(CompleteAfter(kForcedCompletionDelay));
}

void LevelManager::PlayerDeath() {
    // A death during the delay before the next scene is ignored, so a won level does not bring up
    // the death screen.
    if (levelCompleted) return;
    // The timer stops with the hero, also when the scene has no death screen to pause it.
    levelFailed = true;
    if (engine::SceneObject* screen = DeathScreenCanvas.Get()) {
        screen->SetActive(true);
        engine::Time::SetTimeScale(0);
    }
}

int LevelManager::CalculateRewardCoins() const {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (!stats) return 100;
    // Kills are counted from the level's start and never go below zero. With 50 at the start, 73
    // now and character level 4, the reward is 23 + 40 + 100 = 163. The saturating sums keep huge
    // stats from overflowing.
    const int levelKills = stats->enemiesDestroyed > killsAtStart_ ? stats->enemiesDestroyed - killsAtStart_ : 0;
    return engine::SaturatingAdd(engine::SaturatingAdd(levelKills, engine::SaturatingMultiply(10, stats->characterLevel)), 100);
}

int LevelManager::GetCurrentLevelNumber() const {
    const std::string& name = Object().GetEngine().Scenes().ActiveSceneName();
    constexpr std::string_view prefix = "Level";
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
        int n = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        const auto [ptr, ec] = std::from_chars(first, last, n);
        // The whole rest of the name must be a number: "Level7" gives 7, while "Level7b" or a
        // number too big for int falls back to the scene's build index, raised to at least 1.
        if (ec == std::errc() && ptr == last) return n;
    }
    return currentLevelIndex < 2 ? 1 : currentLevelIndex;
}

void LevelManager::MarkLevelCompleted() {
    const int n = GetCurrentLevelNumber();
    if (auto* map = engine::FindObjectOfType<StoryMapProgress>()) {
        map->CompleteLevel(n);
        return;
    }
    engine::Prefs::SetInt(keys::LevelCompleted(n), 1);
    // Replaying an old level does not move the unlock: with 5 unlocked, finishing 5 unlocks 6,
    // while finishing 3 leaves it at 5.
    if (n >= engine::Prefs::GetInt(keys::MaxUnlockedLevel, keys::MaxUnlockedLevelDefault))
        engine::Prefs::SetInt(keys::MaxUnlockedLevel, n + 1);
    engine::Prefs::SetInt(keys::LevelEverCompleted(n), 1);
    if (engine::Prefs::GetInt(keys::HighestCompletedLevelEver, 0) < n)
        engine::Prefs::SetInt(keys::HighestCompletedLevelEver, n);
}

void LevelManager::DestroyAllEnemiesWithEffect() {
    // Dying enemies may start effects and report to spawners, so the list is taken first.
    std::vector<EnemyController*> enemies;
    Object().GetEngine().FindObjectsOfType(enemies);
    std::vector<FlyEnemy*> flyers;
    Object().GetEngine().FindObjectsOfType(flyers);
    for (EnemyController* enemy : enemies) enemy->DieWithEffect();
    for (FlyEnemy* flyer : flyers) flyer->DieWithEffect();
}

void LevelManager::LevelComplete() {
    if (levelCompleted) return;
    // Set before anything else, so a second waiting routine cannot pay the reward twice.
    levelCompleted = true;
    completionBegun_ = true;
    const bool story = !GameModeContext::IsQuickGame();

    // Must come before the branches below: the reward needs the stats before the quick session is
    // ended, and both branches then write the prefs that hold the coins.
    engine::Prefs::SetInt(keys::Coins, engine::SaturatingAdd(engine::Prefs::GetInt(keys::Coins, keys::CoinsDefault), CalculateRewardCoins()));

    if (PlayerHealth* hero = PlayerHealth::Instance()) hero->Teleport();

    PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    std::string_view next;
    if (story) {
        MarkLevelCompleted();
        // The reward, the unlocks and the character reach the disk as one change: a crash at
        // any moment leaves the old run in both files or the new one in both.
        SaveSystem::SaveTogetherWithPrefs(stats);
        if (stats) stats->ClearSnapshotBeforeLevel();
        next = kStoryMapScene;
    } else {
        if (stats) stats->EndQuickSessionAndRestoreStory();
        engine::Prefs::Save();
        next = kMainMenuScene;
    }
    engine::RunStatus::SetResult("completed");

    // The reward is already paid and saved, so these deaths add no coins to it.
    DestroyAllEnemiesWithEffect();
    StartRoutine(LoadNextScene(next));
}

// The name is held as a view across the wait, so callers must pass text that outlives it. The wait
// uses real time and so still ends if the game is paused; the time scale is then put back to 1 so
// the next scene does not start frozen.
engine::Routine LevelManager::LoadNextScene(std::string_view scene) {
    co_await engine::WaitRealtime(kNextSceneDelay);
    engine::Time::SetTimeScale(1);
    Object().GetEngine().Scenes().LoadScene(scene);
}

}  // namespace game
