#include "game/scenes/LevelScenes.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/core/GameModeContext.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/levels/LevelBuilder.h"
#include "game/levels/PrefsKeys.h"
#include "game/scenes/BuildList.h"

namespace game::scenes {

engine::SceneManager::Builder LevelSceneBuilder(std::string_view sceneName) {
    constexpr std::string_view prefix = "Level";
    if (sceneName.substr(0, prefix.size()) != prefix) return nullptr;
    int n = 0;
    const char* first = sceneName.data() + prefix.size();
    const char* last = sceneName.data() + sceneName.size();
    const auto [ptr, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || ptr != last || n < 1 || n > kStoryLevelCount) return nullptr;
    // Also without a description file: the builder then says why the level cannot start,
    // rather than the scene loading empty without a word.
    return [n](engine::Engine& engine) { LevelBuilder::BuildLevel(engine, n); };
}

void BuildStoryMapScene(engine::Engine& engine) {
    namespace ui = engine::ui;
    engine::Engine::ConstructionScope scope(engine);
    const ui::UiTheme& theme = ui::UiTheme::Default();
    if (!PlayerStatsSingleton::Instance()) engine.CreateObject("PlayerStats")->AddComponent<PlayerStatsSingleton>();

    engine::SceneObject* camObject = engine.CreateObject("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->AddComponent<engine::render::Camera>()->SetBackgroundColor({0.14f, 0.2f, 0.16f, 1});

    ui::MakeEventSystem();
    ui::Canvas* canvas = ui::MakeCanvas("StoryMapCanvas");
    ui::Image* panel = ui::MakePanel(canvas->Object(), "Panel");
    panel->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {}, {1000, 560});
    ui::MakeVerticalLayout(panel->Object());
    ui::Text* title = ui::MakeText(panel->Object(), "Story Map", theme.titleSize, "Title");
    title->bold = true;
    title->color = theme.accent;
    title->GetComponent<ui::RectTransform>()->sizeDelta = {880, 100};

    // Only levels that exist can be open, whatever the store says.
    const int unlocked =
        std::clamp(engine::Prefs::GetInt(keys::MaxUnlockedLevel, keys::MaxUnlockedLevelDefault), 1, kStoryLevelCount);
    const int coins = engine::Prefs::GetInt(keys::Coins, keys::CoinsDefault);
    char line[96];
    std::snprintf(line, sizeof line, "Level %d is open.   Coins: %d", unlocked, coins);
    ui::Text* progress = ui::MakeText(panel->Object(), line, theme.labelSize, "Progress");
    progress->GetComponent<ui::RectTransform>()->sizeDelta = {880, 80};

    // The highest open level that has been built, so the button always leads somewhere.
    int next = unlocked;
    while (next > 1 && !LevelBuilder::HasDescription(next)) --next;
    std::snprintf(line, sizeof line, "Level%d", next);
    const std::string scene = line;
    std::snprintf(line, sizeof line, "Play Level %d", next);
    ui::Button* play = ui::MakeButton(panel->Object(), line);
    play->onClick.AddListener([scene] {
        GameModeContext::EnsureExists()->SetStory();
        if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) stats->RestoreFullHealthOnLevelStart();
        if (engine::Engine* e = engine::Engine::Instance()) e->Scenes().LoadScene(scene);
    });
    if (ui::EventSystem* events = ui::EventSystem::Current()) events->SetFirstSelected(&play->Object());
}

}  // namespace game::scenes
