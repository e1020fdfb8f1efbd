/*
 * Assembles the whole pause interface in code and returns its PauseMenu. Build makes the canvas
 * with the menu component on it, then the corner button, the panel and the dialog, and wires their
 * buttons to PauseMenu operations. At the end it hands the menu the two window roots it switches
 * on and off, and gives the key handler the menu. Window roots rather than the inner panels are
 * passed, so that each backdrop appears and disappears with its window.
 */
#include "game/levels/PauseScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UI.h"
#include "game/levels/PauseInputHandler.h"
#include "game/levels/PauseMenu.h"
#include "game/ui/CanvasFocusKeeper.h"
#include "game/ui/SelectOnEnable.h"
#include "game/ui/UiText.h"

namespace game {
namespace {
namespace ui = engine::ui;

// A centred panel under a dimming layer, hidden until asked for.
ui::Image* MakeWindow(engine::SceneObject& parent, const char* name, engine::Vec2 size) {
    // Returns the inner panel, to which callers add their content; the stretched root that also
    // holds the backdrop is its parent, and Build climbs back to it through ParentRect.
    ui::RectTransform* root = ui::MakeRect(parent, name);
    root->StretchToParent();
    ui::MakeBackdrop(root->Object());
    ui::Image* panel = ui::MakePanel(root->Object(), "Panel");
    panel->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {}, size);
    ui::MakeVerticalLayout(panel->Object());
    return panel;
}

ui::Text* MakeTitle(engine::SceneObject& panel, const char* text) {
    const ui::UiTheme& theme = ui::UiTheme::Default();
    ui::Text* title = ui::MakeText(panel, UiText(text), theme.titleSize, "Title");
    title->bold = true;
    title->color = theme.accent;
    title->GetComponent<ui::RectTransform>()->sizeDelta = {700, 100};
    return title;
}
}  // namespace

PauseMenu* PauseScreen::Build() {
    const ui::UiTheme& theme = ui::UiTheme::Default();
    // An event system that is already current is reused, so a second one is not made beside it.
    if (!ui::EventSystem::Current()) ui::MakeEventSystem();
    ui::Canvas* canvas = ui::MakeCanvas("PauseCanvas", kSortingOrder);
    auto* menu = canvas->Object().AddComponent<PauseMenu>();
    engine::Ref<PauseMenu> ref = menu;
    // Turns a PauseMenu operation into a click listener. The listener keeps its own copies of the
    // reference and the operation, so it outlives Build, and it looks the menu up at each click,
    // doing nothing if the menu is gone.
    auto call = [ref](void (PauseMenu::*op)()) {
        return [ref, op] {
            if (PauseMenu* m = ref.Get()) (m->*op)();
        };
    };

    // Top right, clear of the experience bar and the level label under its end.
    ui::Button* pauseButton = ui::MakeButton(canvas->Object(), "II");
    pauseButton->Object().SetName("PauseButton");
    // The pause key opens the panel during play; arrows and focus never land on this button.
    pauseButton->Object().AddComponent<NoKeyboardFocus>();
    pauseButton->navigation.mode = ui::Selectable::Navigation::Mode::None;
    pauseButton->GetComponent<ui::RectTransform>()->Place({1.0f, 0.0f}, {-28, 120}, {112, 112});
    pauseButton->onClick.AddListener(call(&PauseMenu::Pause));

    ui::Image* panel = MakeWindow(canvas->Object(), "PausePanel", {760, 620});
    MakeTitle(panel->Object(), "Pause_Title");
    // Capturing by reference works because this helper runs only inside Build; the listener that
    // stays on the button comes from call, which copies what it needs.
    auto button = [&](engine::SceneObject& parent, const char* label, const char* name, void (PauseMenu::*op)()) {
        ui::Button* b = ui::MakeButton(parent, UiText(label));
        b->Object().SetName(name);
        b->onClick.AddListener(call(op));
        return b;
    };
    ui::Button* resume = button(panel->Object(), "Pause_Resume", "ResumeButton", &PauseMenu::Resume);
    button(panel->Object(), "Common_PlayAgain", "AgainButton", &PauseMenu::Again);
    button(panel->Object(), "Common_MainMenu", "MenuButton", &PauseMenu::Menu);
    engine::SceneObject& pausePanel = panel->GetComponent<ui::RectTransform>()->ParentRect()->Object();
    // The component sits on the root because that is the object PauseMenu activates.
    pausePanel.AddComponent<SelectOnEnable>()->target = &resume->Object();

    ui::Image* dialog = MakeWindow(canvas->Object(), "AreYouSure", {900, 520});
    MakeTitle(dialog->Object(), "Common_AreYouSure");
    ui::Text* body = ui::MakeText(dialog->Object(), UiText("Pause_ConfirmBody"), theme.bodySize, "Body");
    body->color = theme.textMuted;
    body->GetComponent<ui::RectTransform>()->sizeDelta = {780, 110};
    ui::RectTransform* row = ui::MakeRect(dialog->Object(), "Buttons");
    // The row is 780 wide and its two buttons take 2 x 360 = 720, which leaves 60 for spacing.
    row->sizeDelta = {780, 112};
    ui::MakeHorizontalLayout(row->Object())->childAlignment = ui::TextAnchor::MiddleCenter;
    auto half = [](ui::Button* b) {
        b->GetComponent<ui::RectTransform>()->sizeDelta = {360, 112};
        return b;
    };
    half(button(row->Object(), "Common_Yes", "YesButton", &PauseMenu::ConfirmYes));
    ui::Button* no = half(button(row->Object(), "Common_No", "NoButton", &PauseMenu::ConfirmNo));
    engine::SceneObject& dialogRoot = dialog->GetComponent<ui::RectTransform>()->ParentRect()->Object();
    // The dialog targets No, the choice that only returns to the panel, rather than Yes, which
    // abandons the level's progress.
    dialogRoot.AddComponent<SelectOnEnable>()->target = &no->Object();

    menu->pauseMenu = &pausePanel;
    menu->areYouSureMenu = &dialogRoot;
    canvas->Object().AddComponent<PauseInputHandler>()->pauseMenu = menu;
    return menu;
}

}  // namespace game
