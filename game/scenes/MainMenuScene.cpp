#include "game/scenes/MainMenuScene.h"

#include "engine/core/RunStatus.h"
#include "engine/platform/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/levels/ScreenFader.h"

namespace game::scenes {
namespace {
std::string Ui(std::string_view entry) {
    return engine::Localization::GetString(engine::Localization::kDefaultTable, entry);
}
}  // namespace

void BuildMainMenuScene(engine::Engine& engine) {
    namespace ui = engine::ui;
    engine::Engine::ConstructionScope scope(engine);
    const ui::UiTheme& theme = ui::UiTheme::Default();

    engine::SceneObject* camObject = engine.CreateObject("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->AddComponent<engine::render::Camera>()->SetBackgroundColor({0.10f, 0.15f, 0.12f, 1});

    // Current() names the system only once it is enabled, after the build: keep the pointer.
    ui::EventSystem* events = ui::MakeEventSystem();
    ui::Canvas* canvas = ui::MakeCanvas("MainMenuCanvas");
    ui::Image* panel = ui::MakePanel(canvas->Object(), "Panel");
    panel->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {}, {900, 780});
    ui::MakeVerticalLayout(panel->Object());

    ui::Text* title = ui::MakeText(panel->Object(), Ui("Game_Title"), theme.titleSize, "Title");
    title->bold = true;
    title->color = theme.accent;
    title->GetComponent<ui::RectTransform>()->sizeDelta = {800, 120};

    game::ScreenFader::EnsureExists();
    auto load = [](const char* scene) { return [scene] { game::ScreenFader::LoadSceneSmart(scene); }; };
    ui::Button* play = ui::MakeButton(panel->Object(), Ui("MainMenu_Play"));
    play->onClick.AddListener(load("StoryMap"));
    ui::MakeButton(panel->Object(), Ui("MainMenu_Characters"))->onClick.AddListener(load("CharacterSelection"));
    ui::MakeButton(panel->Object(), "Arena")->onClick.AddListener(load("Arena"));
    ui::MakeButton(panel->Object(), Ui("MainMenu_Quit"))->onClick.AddListener([] {
        engine::RunStatus::SetResult("quit");
        engine::RunStatus::RequestStop();
    });
    events->SetFirstSelected(&play->Object());
}

}  // namespace game::scenes
