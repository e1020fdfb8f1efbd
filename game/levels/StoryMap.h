#pragma once
// The story map's controller: which of the 13 levels can be played (from the run's progress
// keys in the preference store), launching one at full health, recording a completed level,
// the confirmed new run, and the keyboard and gamepad focus on the next level to play.
//
// Progress is two kinds of key: per run ("Level{n}_Completed", "MaxUnlockedLevel"), cleared
// by a new run and by the reset after the final level, and for the lifetime of the install
// ("Level{n}_EverCompleted", "HighestCompletedLevelEver"), never cleared. Coins are never
// touched here. The map keeps no state of its own between visits.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/levels/LevelManager.h"

namespace engine::ui {
class Selectable;
}

namespace game {

class StoryMap : public engine::Component, public LevelManager::StoryMapProgress {
public:
    static constexpr int finalLevel = 13;
    static constexpr std::string_view kMainMenuScene = "MainMenu";
    static constexpr std::string_view kCharacterSelectionScene = "CharacterSelection";
    static constexpr float kFade = 0.35f;  // real seconds out and in

    bool allowReplayForTesting = true;    // a completed level may be played again
    bool allowAnyOrderForTesting = true;  // every level is playable regardless of progress
    engine::Ref<engine::SceneObject> areYouSureMenu;
    engine::Ref<engine::ui::Selectable> focusAfterDialog;
    std::vector<engine::Ref<engine::ui::Selectable>> levelButtonsByNumber;  // index 0 = level 1
    engine::Ref<engine::ui::Selectable> fallbackButton;

    // "Level7" for 7.
    static std::string LevelSceneName(int levelNumber);

    bool IsLevelAvailable(int levelNumber) const;
    void LoadLevel(int levelNumber);
    void CompleteLevel(int levelNumber) override;
    void ExitToMainMenu();
    void GoToCharacterSelection();
    void NewRun();
    void ConfirmNewRunYes();
    void ConfirmNewRunNo();
    void ResetAllProgress();
    void LoadSceneSmart(std::string_view sceneName, float fadeOut, float fadeIn);
    // Gives the focus to the button of the highest open level (or the fallback).
    void FocusNextLevelButton();

    void Start() override;
    bool Call(std::string_view op) override {
        return CallByName(this, op,
                          {{"ExitToMainMenu", &StoryMap::ExitToMainMenu},
                           {"GoToCharacterSelection", &StoryMap::GoToCharacterSelection},
                           {"NewRun", &StoryMap::NewRun},
                           {"ConfirmNewRunYes", &StoryMap::ConfirmNewRunYes},
                           {"ConfirmNewRunNo", &StoryMap::ConfirmNewRunNo},
                           {"ResetAllProgress", &StoryMap::ResetAllProgress}});
    }

private:
    // Clears the per-run level keys: every "Level{n}_Completed" and "MaxUnlockedLevel" = 1.
    static void ClearRunProgress();
    void ResetAfterFinalLevel();
    engine::Routine FocusAfterTwoFrames();
};

}  // namespace game
