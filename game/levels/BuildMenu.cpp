#include "game/levels/BuildMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/core/GameManager.h"
#include "game/levels/PauseMenu.h"
#include "game/levels/PrefsKeys.h"

namespace game {

int BuildMenu::NextSceneIndex(int sceneCount) {
    // Widened: a stored INT_MAX must not wrap round to a negative index.
    const long long next = static_cast<long long>(engine::Prefs::GetInt(keys::LastCompletedLevel, 0)) + 1;
    if (next > kFirstScene && next < sceneCount) return static_cast<int>(next);
    engine::Log::Warning("There is no next scene available.");
    return kFirstScene;
}

void BuildMenu::StartNextLevel() {
    auto& scenes = Object().GetEngine().Scenes();
    const int next = NextSceneIndex(scenes.SceneCount());
    // Pressed on a paused level, the next scene would otherwise open frozen.
    engine::Time::SetTimeScale(1);
    scenes.LoadScene(next);
}

void BuildMenu::SetPanel(bool shown) {
    if (engine::SceneObject* panel = areYouSureMenu.Get()) panel->SetActive(shown);
    else engine::Log::Error("Are You Sure Menu is not assigned in the inspector.");
}

void BuildMenu::ShowAreYouSureMenu() { SetPanel(true); }
void BuildMenu::HideAreYouSureMenu() { SetPanel(false); }

void BuildMenu::ConfirmYes() {
    engine::Time::SetTimeScale(1);
    PutRunBackBeforeLeavingForTheMenu();
    if (GameManager* crystals = GameManager::Instance()) crystals->PlayerDied();  // opens the first scene
    else Object().GetEngine().Scenes().LoadScene(kFirstScene);
}

}  // namespace game
