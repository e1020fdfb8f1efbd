/*
 * Assembles the death screen in code and wires its buttons to a DeathScreenManager. The canvas is
 * hidden first, then filled from the top down; showing it later sets off the freeze and the button
 * selection.
 */
#include "game/levels/DeathScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UI.h"
#include "game/levels/DeathScreenFreeze.h"
#include "game/levels/DeathScreenManager.h"
#include "game/meta/AdsManager.h"
#include "game/ui/SelectOnEnable.h"
#include "game/ui/UiText.h"

namespace game {

engine::SceneObject* DeathScreen::Build() {
    namespace ui = engine::ui;
    const ui::UiTheme& theme = ui::UiTheme::Default();
    // A level may already have an event system; one is made only when there is none.
    if (!ui::EventSystem::Current()) ui::MakeEventSystem();
    ui::Canvas* canvas = ui::MakeCanvas("DeathScreenCanvas", kSortingOrder);
    // Hidden before the freeze is added: DeathScreenFreeze acts when it is enabled, and on a
    // visible canvas it would stop the clock while the level is still being built.
    canvas->Object().SetActive(false);
    canvas->Object().AddComponent<DeathScreenFreeze>();
    ui::MakeBackdrop(canvas->Object());
    ui::Image* panel = ui::MakePanel(canvas->Object(), "DeathPanel");
    panel->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {}, {1040, 720});
    ui::MakeVerticalLayout(panel->Object());

    ui::Text* title = ui::MakeText(panel->Object(), UiText("Death_Title"), theme.titleSize, "Title");
    title->bold = true;
    title->color = engine::Color{1, 0.42f, 0.38f, 1};
    title->GetComponent<ui::RectTransform>()->sizeDelta = {920, 100};
    // The wording is fixed at build time by whether an ads manager exists; OnContinueButton asks
    // again at the click.
    const std::string offer = UiText(AdsManager::Instance() ? "Death_OfferWithVideo" : "Death_Offer");
    ui::Text* body = ui::MakeText(panel->Object(), offer, theme.bodySize, "Body");
    body->color = theme.textMuted;
    body->GetComponent<ui::RectTransform>()->sizeDelta = {920, 110};

    auto* manager = engine::Engine::Instance()->CreateObject("DeathScreenManager")->AddComponent<DeathScreenManager>();
    manager->deathScreen = &canvas->Object();
    engine::Ref<DeathScreenManager> ref = manager;
    // The label is a text key, the name is the object's own name, and the answer is the manager's
    // method to run. The listener holds a Ref, so a click after the manager is gone does nothing.
    auto make = [&](const char* label, const char* name, void (DeathScreenManager::*answer)()) {
        ui::Button* b = ui::MakeButton(panel->Object(), UiText(label));
        b->Object().SetName(name);
        b->onClick.AddListener([ref, answer] {
            if (DeathScreenManager* m = ref.Get()) (m->*answer)();
        });
        return b;
    };
    ui::Button* revive = make("Death_Continue", "ContinueButton", &DeathScreenManager::OnContinueButton);
    make("Common_PlayAgain", "PlayAgainButton", &DeathScreenManager::OnPlayAgainButton);
    make("Common_StoryMap", "LeaveButton", &DeathScreenManager::OnLeaveButton);
    canvas->Object().AddComponent<SelectOnEnable>()->target = &revive->Object();
    return &canvas->Object();
}

}  // namespace game
