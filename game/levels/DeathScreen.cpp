#include "game/levels/DeathScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "game/ui/SelectOnEnable.h"

namespace game {

engine::SceneObject* DeathScreen::Build() {
    namespace ui = engine::ui;
    const ui::UiTheme& theme = ui::UiTheme::Default();
    if (!ui::EventSystem::Current()) ui::MakeEventSystem();
    ui::Canvas* canvas = ui::MakeCanvas("DeathScreenCanvas", kSortingOrder);
    ui::MakeBackdrop(canvas->Object());
    ui::Image* panel = ui::MakePanel(canvas->Object(), "DeathPanel");
    panel->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {}, {900, 470});
    ui::MakeVerticalLayout(panel->Object());

    ui::Text* title = ui::MakeText(panel->Object(), "The swarm got you", theme.titleSize, "Title");
    title->bold = true;
    title->color = engine::Color{1, 0.42f, 0.38f, 1};
    title->GetComponent<ui::RectTransform>()->sizeDelta = {780, 100};
    ui::Text* body = ui::MakeText(panel->Object(), "Keep moving and gather crystals: every level makes you stronger.", theme.bodySize, "Body");
    body->color = theme.textMuted;
    body->GetComponent<ui::RectTransform>()->sizeDelta = {780, 96};

    ui::Button* leave = ui::MakeButton(panel->Object(), "Main Menu");
    leave->Object().SetName("MainMenuButton");
    leave->onClick.AddListener([] {
        engine::Time::SetTimeScale(1);
        if (engine::Engine* e = engine::Engine::Instance()) e->Scenes().LoadScene("MainMenu");
    });
    canvas->Object().AddComponent<SelectOnEnable>()->target = &leave->Object();
    canvas->Object().SetActive(false);
    return &canvas->Object();
}

}  // namespace game
