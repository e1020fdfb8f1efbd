/*
 * Decides from preference keys which levels can be played, and moves the player between scenes.
 * Start wipes a finished run first and only then queues the focus, so the focused button follows
 * the cleared progress. LoadLevel and IsLevelAvailable read the per-run keys that CompleteLevel
 * and ClearRunProgress write. Methods that change progress finish their key writes with
 * Prefs::Save, and scene changes go through ScreenFader by way of LoadSceneSmart.
 */
#include "game/levels/StoryMap.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameModeContext.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/levels/PrefsKeys.h"
#include "game/levels/SaveSystem.h"
#include "game/levels/ScreenFader.h"

namespace game {

using engine::Prefs;

std::string StoryMap::LevelSceneName(int levelNumber) { return "Level" + std::to_string(levelNumber); }

void StoryMap::Start() {
    if (engine::SceneObject* dialog = areYouSureMenu.Get()) dialog->SetActive(false);
    ResetAfterFinalLevel();
    StartRoutine(FocusAfterTwoFrames());
}

// Leaves Prefs::Save to the caller, so ConfirmNewRunYes can put ShouldResetStats into the same
// save as the cleared levels.
void StoryMap::ClearRunProgress() {
    for (int n = 1; n <= finalLevel; ++n) Prefs::DeleteKey(keys::LevelCompleted(n));
    Prefs::SetInt(keys::MaxUnlockedLevel, 1);
}

void StoryMap::ResetAfterFinalLevel() {
    // The per-run key, which the reset itself deletes: the lifetime key would reset every
    // later run back to level 1 at each opening of the map.
    if (Prefs::GetInt(keys::LevelCompleted(finalLevel), 0) != 1) return;
    ClearRunProgress();
    Prefs::Save();
    engine::Log::Info("[StoryMap] Final level ever completed -> reset current run progress (only Level 1 available).");
}

engine::Routine StoryMap::FocusAfterTwoFrames() {
    // The buttons colour and switch themselves on their first frame; focus after that.
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    FocusNextLevelButton();
}

void StoryMap::FocusNextLevelButton() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!events) return;
    const int unlocked = Prefs::GetInt(keys::MaxUnlockedLevel, keys::MaxUnlockedLevelDefault);
    engine::ui::Selectable* target = nullptr;
    if (!levelButtonsByNumber.empty()) {
        const int last = static_cast<int>(levelButtonsByNumber.size()) - 1;
        // Clamps to the list. With 13 buttons, unlocked 5 gives index 4, 14 (stored once level 13
        // is completed) gives 12, and 0 gives 0.
        const int index = unlocked - 1 < 0 ? 0 : (unlocked - 1 > last ? last : unlocked - 1);
        target = levelButtonsByNumber[static_cast<size_t>(index)].Get();
    }
    // A button that is missing, hidden or not interactable gives way to the fallback, which is
    // itself checked only for null.
    if (!target || !target->Object().ActiveInHierarchy() || !target->IsInteractable()) target = fallbackButton.Get();
    if (!target) return;
    events->SetFirstSelected(&target->Object());
    events->SetSelected(&target->Object());
}

// With allowAnyOrderForTesting set, only the range 1 to 13 counts and progress is not read.
// Otherwise, with MaxUnlockedLevel at 3, level 4 is refused, and a completed level 2 is open only
// while allowReplayForTesting is set.
bool StoryMap::IsLevelAvailable(int levelNumber) const {
    if (allowAnyOrderForTesting) return levelNumber >= 1 && levelNumber <= finalLevel;
    if (Prefs::GetInt(keys::MaxUnlockedLevel, keys::MaxUnlockedLevelDefault) < levelNumber) return false;
    return allowReplayForTesting || Prefs::GetInt(keys::LevelCompleted(levelNumber), 0) != 1;
}

// Applies the rules of IsLevelAvailable again, spelled out so that each refusal logs its own
// reason. A change to the rules has to be made in both places.
void StoryMap::LoadLevel(int levelNumber) {
    if (!allowAnyOrderForTesting) {
        if (Prefs::GetInt(keys::MaxUnlockedLevel, keys::MaxUnlockedLevelDefault) < levelNumber) {
            engine::Log::Warning("Уровень недоступен для загрузки (ещё не открыт).");
            return;
        }
        if (!allowReplayForTesting && Prefs::GetInt(keys::LevelCompleted(levelNumber), 0) == 1) {
            engine::Log::Warning("Уровень уже пройден и переигрывание запрещено.");
            return;
        }
    } else if (levelNumber < 1 || levelNumber > finalLevel) {
        engine::Log::Warning("Неверный номер уровня.");
        return;
    }
    // Mode and stats are set before the scene load is requested, so they are in place for the
    // level. Either singleton may be absent, and the load still goes ahead.
    if (GameModeContext* mode = GameModeContext::Instance()) mode->SetStory();
    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) {
        stats->RestoreFullHealthOnLevelStart();
        // The level takes its own snapshot, of the run it is entered with: an older one (the
        // store's first, or one a death screen's Leave left behind) would bring back the wrong
        // run at a retry.
        stats->ClearSnapshotBeforeLevel();
    }
    LoadSceneSmart(LevelSceneName(levelNumber), kFade, kFade);
}

void StoryMap::CompleteLevel(int levelNumber) {
    Prefs::SetInt(keys::LevelCompleted(levelNumber), 1);
    // The unlock only moves forward: with 5 unlocked, completing level 5 opens 6, while replaying
    // level 3 leaves 5. Completing level 13 stores 14, one past the last level, until the map's
    // next Start clears the run.
    if (levelNumber >= Prefs::GetInt(keys::MaxUnlockedLevel, keys::MaxUnlockedLevelDefault))
        Prefs::SetInt(keys::MaxUnlockedLevel, levelNumber + 1);
    Prefs::SetInt(keys::LevelEverCompleted(levelNumber), 1);
    if (Prefs::GetInt(keys::HighestCompletedLevelEver, 0) < levelNumber)
        Prefs::SetInt(keys::HighestCompletedLevelEver, levelNumber);
    Prefs::Save();
    const int highest = Prefs::GetInt(keys::HighestCompletedLevelEver, 0);
    const std::string n = std::to_string(levelNumber);
    engine::Log::Info("[StoryMap] CompleteLevel(" + n + ") -> " + "Level" + n + "_Completed=1, Level" + n +
                      "_EverCompleted=1, HighestCompletedLevelEver=" + std::to_string(highest));
}

void StoryMap::ExitToMainMenu() { LoadSceneSmart(kMainMenuScene, kFade, kFade); }

void StoryMap::GoToCharacterSelection() { LoadSceneSmart(kCharacterSelectionScene, kFade, kFade); }

void StoryMap::NewRun() {
    if (engine::SceneObject* dialog = areYouSureMenu.Get()) {
        dialog->SetActive(true);
    } else {
        engine::Log::Error("AreYouSureMenu не назначен в инспекторе.");
    }
}

void StoryMap::ConfirmNewRunYes() {
    engine::Log::Info("[NEW RUN CONFIRMED] Resetting progress, keeping coins.");
    ClearRunProgress();
    Prefs::SetInt(keys::ShouldResetStats, 1);
    Prefs::Save();
    SaveSystem::DeleteSave();
    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) {
        // The snapshot is cleared while the stats component still exists. Destroy is then given
        // the whole object that carries it, not just the component.
        stats->ClearSnapshotBeforeLevel();
        Object().GetEngine().Destroy(&stats->Object());
    }
    LoadSceneSmart(kMainMenuScene, kFade, kFade);
}

// The dialog is hidden even when the focus cannot move. Without a usable focusAfterDialog the
// selection is left as it was.
void StoryMap::ConfirmNewRunNo() {
    if (engine::SceneObject* dialog = areYouSureMenu.Get()) dialog->SetActive(false);
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    engine::ui::Selectable* focus = focusAfterDialog.Get();
    if (!events || !focus || !focus->Object().ActiveInHierarchy() || !focus->IsInteractable()) return;
    events->SetFirstSelected(&focus->Object());
    events->SetSelected(&focus->Object());
}

// Narrower than ConfirmNewRunYes: the save file, the stats object and ShouldResetStats are left
// alone, and no scene is loaded.
void StoryMap::ResetAllProgress() {
    ClearRunProgress();
    Prefs::Save();
}

void StoryMap::LoadSceneSmart(std::string_view sceneName, float fadeOut, float fadeIn) {
    ScreenFader::LoadSceneSmart(sceneName, fadeOut, fadeIn);
}

}  // namespace game
