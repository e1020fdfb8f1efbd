/*
 * Crystal value comes in through CollectCrystal, which buys as many levels as it covers by running
 * LevelUp in a loop, then copies the outcome to PlayerStatsSingleton, the bar and the listeners.
 * The counters here are a working copy of the store's level and experience, so Start waits for the
 * store to exist before taking its level. Widgets and the level-up menu are held by Ref and looked
 * up on each use, so an empty reference only skips that update.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Saturating.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Prefs.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/levels/PrefsKeys.h"
#include "game/ui/UiText.h"

namespace game {

using Single = engine::SingleInstance<GameManager>;

namespace {
// A position in the build's scene list, so it must change when scenes are added or removed ahead
// of the story map.
constexpr int kStoryMapBuildIndex = 5;
constexpr std::string_view kMainMenuScene = "MainMenu";
}  // namespace

GameManager* GameManager::Instance() { return Single::Get(); }

void GameManager::Awake() { Single::Claim(this, /*persistent=*/true); }

void GameManager::OnDestroy() { Single::Release(this); }

void GameManager::Start() {
    if (Instance() != this) return;  // a later copy on its way out
    StartRoutine(SyncWhenPlayerStatsExist());
    UpdateCrystalSlider();
    if (levelUpMenu) ConnectLevelUpMenu();
}

engine::Routine GameManager::SyncWhenPlayerStatsExist() {
    co_await engine::Until([] { return PlayerStatsSingleton::Instance() != nullptr; });
    SyncFromPlayerStats();
}

bool GameManager::Call(std::string_view operation) {
    // Operations are matched as text, so a renamed method keeps its old string here unless its
    // callers change too.
    return CallByName(this, operation,
                      {{"UpdateCrystalSlider", &GameManager::UpdateCrystalSlider},
                       {"UpdateLevelText", &GameManager::UpdateLevelText},
                       {"PlayerDied", &GameManager::PlayerDied},
                       {"LoadNextLevel", &GameManager::LoadNextLevel},
                       {"LoadNextLevelFromStoryMap", &GameManager::LoadNextLevelFromStoryMap},
                       {"LoadStoryMap", &GameManager::LoadStoryMap}});
}

// At level 1 with no crystals, a value of 13 pays 4 and leaves 9, pays 8 and leaves 1, then stops
// below 12: level 3 with one crystal over.
void GameManager::CollectCrystal(int value) {
    if (value < 1) return;
    crystalCount_ = engine::SaturatingAdd(crystalCount_, value);
    // The threshold rises with every level, so it is read again on every pass.
    while (crystalCount_ >= maxCrystalCount_) {
        crystalCount_ -= maxCrystalCount_;
        LevelUp();
    }
    // Store and bar are updated before the event below, so listeners such as LevelDisplay read
    // settled values.
    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance())
        stats->experienceProgress = static_cast<float>(crystalCount_);
    UpdateCrystalSlider();
    onCrystalCollected.Invoke(crystalCount_);
}

void GameManager::LevelUp() {
    currentLevel_ = engine::SaturatingAdd(currentLevel_, 1);
    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) {
        stats->characterLevel = currentLevel_;
        stats->skillPoints = engine::SaturatingAdd(stats->skillPoints, 1);
    }
    UpdateLevelText();
    maxCrystalCount_ = engine::SaturatingMultiply(4, currentLevel_);
    // The threshold is already the new level's, but the count may still exceed it: when one
    // crystal gives several levels, this fires between passes.
    onLevelUp.Invoke();
}

void GameManager::SyncFromPlayerStats() {
    PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    if (!stats) return;
    crystalCount_ = 0;
    stats->experienceProgress = 0;
    maxCrystalCount_ = engine::SaturatingMultiply(4, stats->characterLevel);
    currentLevel_ = stats->characterLevel;
    UpdateLevelText();
    UpdateCrystalSlider();
}

void GameManager::SetCurrentLevel(int level) {
    crystalCount_ = 0;
    maxCrystalCount_ = engine::SaturatingMultiply(4, level);
    currentLevel_ = level;
    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) stats->experienceProgress = 0;
    UpdateLevelText();
    UpdateCrystalSlider();
}

void GameManager::SetCounters(int crystalCount, int maxCrystalCount, int currentLevel) {
    crystalCount_ = crystalCount;
    maxCrystalCount_ = maxCrystalCount;
    currentLevel_ = currentLevel;
}

void GameManager::SetUIReferences(engine::ui::Slider* slider, engine::ui::Text* text) {
    crystalSlider = slider;
    levelText = text;
    UpdateCrystalSlider();
    UpdateLevelText();
}

void GameManager::SetLevelUpMenu(engine::Component* menu) {
    levelUpMenu = menu;
    if (menu) ConnectLevelUpMenu();
}

void GameManager::ConnectLevelUpMenu() {
    engine::Component* menu = levelUpMenu.Get();
    // The menu may come from the field in Start or from SetLevelUpMenu; without this check the
    // same menu would be subscribed twice.
    if (!menu || (menu == connectedMenu_ && levelUpMenuConnection_.Connected())) return;
    connectedMenu_ = menu;
    engine::Ref<engine::Component> target = menu;
    // The handler holds a Ref rather than the raw pointer, so a level-up after the menu is gone
    // finds null and does nothing.
    levelUpMenuConnection_ = onLevelUp.Connect([target] {
        if (engine::Component* m = target.Get()) m->Call("ShowMenu");
    });
}

void GameManager::UpdateCrystalSlider() {
    engine::ui::Slider* slider = crystalSlider.Get();
    if (!slider) return;
    slider->SetMaxValue(static_cast<float>(maxCrystalCount_));
    // std::clamp needs ordered bounds, and SetCounters accepts any threshold; the inner max keeps
    // the upper bound from falling below 0.
    slider->SetValue(static_cast<float>(std::clamp(crystalCount_, 0, std::max(0, maxCrystalCount_))));
}

void GameManager::UpdateLevelText() {
    engine::ui::Text* label = levelText.Get();
    if (!label) return;
    if (const engine::Locale* locale = engine::Localization::SelectedLocale(); levelPattern_.empty() || locale != levelPatternLocale_) {
        levelPattern_ = UiText("Hud_Level");
        levelPatternLocale_ = locale;
    }
    // An int takes at most 11 characters, so the conversion always fits. No terminator is written,
    // hence the length taken from end.
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, currentLevel_).ptr;
    engine::Localization::FormatInto(levelLabel_, levelPattern_, {std::string_view(digits, static_cast<size_t>(end - digits))});
    label->SetText(levelLabel_);
}

void GameManager::PlayerDied() {
    if (engine::Engine* e = engine::Engine::Instance()) e->Scenes().LoadScene(kMainMenuScene);
}

void GameManager::LoadNextLevel() {
    engine::Engine* e = engine::Engine::Instance();
    if (!e) return;
    const int next = e->Scenes().ActiveSceneBuildIndex() + 1;
    const int maxUnlocked = engine::Prefs::GetInt(keys::MaxUnlockedLevel, keys::MaxUnlockedLevelDefault);
    // Build indexes double as level numbers: from scene 7 the next is 8, which needs an unlocked
    // value of at least 8 and at least 9 scenes.
    if (maxUnlocked < next || next >= e->Scenes().SceneCount()) {
        engine::Log::Warning("Next level is locked or does not exist.");
        return;
    }
    e->Scenes().LoadScene(next);
}

void GameManager::LoadStoryMap() {
    if (engine::Engine* e = engine::Engine::Instance()) e->Scenes().LoadScene(kStoryMapBuildIndex);
}

}  // namespace game
