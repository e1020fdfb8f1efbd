/*
 * Builds the main menu as layers on one canvas: painted page, video, dark veil, the buttons' panel
 * and the options panel on top. A MainMenu component on the canvas does the work behind the
 * buttons; this code creates the widgets, wires clicks to its methods and fills its pointers.
 * Labels are bound to text entries rather than given fixed words, so they follow the language
 * chosen in the options. The component must exist before the buttons, because their listeners
 * refer to it.
 */
#include "game/scenes/MainMenuScene.h"

#include <string>

#include "engine/core/RunStatus.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/LaunchOptions.h"
#include "game/content/ComicPages.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/BackgroundVideo.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/MusicPlayer.h"
#include "game/levels/ScreenFader.h"
#include "game/ui/SliderHandleScaler.h"
#include "game/ui/UiText.h"

namespace game::scenes {
namespace {

namespace ui = engine::ui;

// A label that follows the chosen language.
ui::Text* Label(engine::SceneObject& parent, std::string_view entry, float size, std::string name = "Text") {
    // Made empty on purpose: the binding supplies the words from the entry.
    ui::Text* text = ui::MakeText(parent, "", size, std::move(name));
    game::BindUiText(text, entry);
    return text;
}

// Reuses a LayoutElement the object already has, so a widget that comes with one, or a second
// call, does not end up with two competing sizes.
void Size(engine::SceneObject& o, float width, float height) {
    auto* e = o.GetComponent<ui::LayoutElement>();
    if (!e) e = o.AddComponent<ui::LayoutElement>();
    e->preferredWidth = width;
    e->preferredHeight = height;
}

// A row of the options panel: its caption on the left, the control on the right.
engine::SceneObject& Row(engine::SceneObject& panel, std::string_view entry, const ui::UiTheme& theme) {
    engine::SceneObject& row = ui::MakeRect(panel, std::string(entry) + "Row")->Object();
    auto* layout = ui::MakeHorizontalLayout(row);
    layout->padding = {};
    layout->childForceExpandHeight = true;
    // The row's 1000 units are split into 470 for the caption and 530 for the control. The callers
    // set the 530, so changing one number means changing the others.
    Size(row, 1000, theme.controlHeight);
    ui::Text* caption = Label(row, entry, theme.labelSize, "Caption");
    caption->alignment = ui::TextAnchor::MiddleLeft;
    Size(caption->Object(), 470, theme.controlHeight);
    return row;
}

}  // namespace

void BuildMainMenuScene(engine::Engine& engine) {
    // Covers the whole build: components are enabled after it, by which time the pointers given to
    // the menu below are set.
    engine::Engine::ConstructionScope scope(engine);
    const ui::UiTheme& theme = ui::UiTheme::Default();

    engine::SceneObject* camObject = engine.CreateObject("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->AddComponent<engine::render::Camera>()->SetBackgroundColor({0.10f, 0.15f, 0.12f, 1});

    game::ScreenFader::EnsureExists();
    game::AudioManager::EnsureExists();
    game::MusicPlayer::Play(game::MusicPlayer::Group::Menu);

    // Current() names the system only once it is enabled, after the build: keep the pointer.
    ui::EventSystem* events = ui::MakeEventSystem();
    ui::Canvas* canvas = ui::MakeCanvas("MainMenuCanvas");

    // The menu stands over the comic's meadow, dimmed so the buttons read first.
    ui::Image* backdrop = ui::MakeImage(canvas->Object(), "Backdrop", {0.42f, 0.6f, 0.38f, 1});
    backdrop->GetComponent<ui::RectTransform>()->StretchToParent(-12, -12, -12, -12);  // past the page's frame
    // The backdrop, video and veil are all only for show, so none of them may catch the pointer
    // meant for the buttons.
    backdrop->raycastTarget = false;
    // A headless run draws nothing, so the costly painting is skipped and the plain green colour
    // stays.
    if (!game::Launch().headless) {
        const auto painted = game::content::PaintComicPage(0, 960, 540);
        backdrop->sprite = ui::UiSprite::FromRgbaBytes(painted.Width(), painted.Height(), painted.Pixels().data());
    }
    // Over the still page, the meadow's looping clip; while it opens, or when it cannot be
    // played, the page shows through.
    ui::RectTransform* video = ui::MakeRect(canvas->Object(), "BackgroundVideo");
    video->StretchToParent();
    video->Object().AddComponent<engine::VideoPlayer>();
    video->Object().AddComponent<ui::VideoImage>()->raycastTarget = false;
    video->Object().AddComponent<game::BackgroundVideo>();
    ui::Image* veil = ui::MakeImage(canvas->Object(), "Veil", {0.03f, 0.04f, 0.06f, 0.45f});
    veil->GetComponent<ui::RectTransform>()->StretchToParent();
    veil->raycastTarget = false;

    auto* menu = canvas->Object().AddComponent<game::MainMenu>();
    // Listeners hold this reference instead of the raw pointer. Should the menu be gone when a
    // click arrives, Get() returns null and the click does nothing.
    engine::Ref<game::MainMenu> self = menu;
    // Turns a MainMenu method into a click listener, so every button shares the same check. Both
    // values are captured by copy, as the listener outlives this function.
    auto call = [self](void (game::MainMenu::*op)()) {
        return [self, op] {
            if (game::MainMenu* m = self.Get()) (m->*op)();
        };
    };

    // ---- The buttons
    ui::Image* panel = ui::MakePanel(canvas->Object(), "Panel");
    panel->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {}, {860, 900});
    panel->color.a = 0.88f;
    ui::MakeVerticalLayout(panel->Object());

    ui::Text* title = Label(panel->Object(), "Game_Title", theme.titleSize * 1.25f, "Title");
    title->bold = true;
    title->color = theme.accent;
    Size(title->Object(), 760, 140);

    struct Entry {
        const char* label;
        void (game::MainMenu::*op)();
    };
    // The order here is the order on screen, from top to bottom. The table must keep a row for
    // OpenOptions, because the button made from it is dereferenced at the end of the build.
    const Entry entries[] = {{"MainMenu_Play", &game::MainMenu::PlayStoryGame},
                             {"MainMenu_QuickGame", &game::MainMenu::OpenQuickGame},
                             {"MainMenu_Characters", &game::MainMenu::OpenShop},
                             {"MainMenu_Options", &game::MainMenu::OpenOptions}};
    ui::Button* first = nullptr;
    ui::Button* optionsButton = nullptr;
    for (const Entry& e : entries) {
        ui::Button* b = ui::MakeButton(panel->Object(), "");
        game::BindUiText(b, e.label);
        // Each button has a CanvasGroup of its own, so it can be faded or blocked apart from its
        // neighbours.
        b->Object().AddComponent<ui::CanvasGroup>();
        b->onClick.AddListener(call(e.op));
        menu->mainMenuButtons.push_back(b);
        if (!first) first = b;
        // Found by its method rather than its position, so the rows can be reordered freely.
        if (e.op == &game::MainMenu::OpenOptions) optionsButton = b;
    }
    // Quit stays out of the table because it calls no MainMenu method. It records the result
    // before asking for the stop, so the run ends with "quit" as its outcome.
    ui::Button* quit = ui::MakeButton(panel->Object(), "");
    game::BindUiText(quit, "MainMenu_Quit");
    quit->Object().AddComponent<ui::CanvasGroup>();
    quit->onClick.AddListener([] {
        engine::RunStatus::SetResult("quit");
        engine::RunStatus::RequestStop();
    });
    // Added last, so the list matches the order on screen.
    menu->mainMenuButtons.push_back(quit);

    // ---- The options panel, over the buttons' panel
    ui::Image* options = ui::MakePanel(canvas->Object(), "OptionsPanel");
    options->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {}, {1140, 1000});
    // Starts fully transparent: the panel is built and laid out with the rest but does not show
    // over the buttons.
    options->Object().AddComponent<ui::CanvasGroup>()->alpha = 0;
    auto* column = ui::MakeVerticalLayout(options->Object());
    // Keeps each child at its preferred width; otherwise the Back button would be stretched across
    // the column.
    column->childForceExpandWidth = false;
    ui::Text* optionsTitle = Label(options->Object(), "Options_Title", theme.titleSize, "Title");
    optionsTitle->bold = true;
    optionsTitle->color = theme.accent;
    Size(optionsTitle->Object(), 1000, 100);

    // The three sliders differ only in their entry, so they share one range. The player's stored
    // values are not read here; the menu gets the sliders through its pointers.
    auto slider = [&](std::string_view entry) {
        engine::SceneObject& row = Row(options->Object(), entry, theme);
        ui::Slider* s = ui::MakeSlider(row, 0, 1, 1);
        Size(s->Object(), 530, theme.controlHeight);
        s->Object().AddComponent<game::SliderHandleScaler>();
        return s;
    };
    menu->musicSlider = slider("Options_Music");
    menu->sfxSlider = slider("Options_Effects");
    menu->shakeSlider = slider("Options_ScreenShake");

    engine::SceneObject& flashRow = Row(options->Object(), "Options_ReduceFlashes", theme);
    // No label of its own, since the row's caption already names it.
    ui::Toggle* flashes = ui::MakeToggle(flashRow, "");
    Size(flashes->Object(), 530, theme.controlHeight);
    menu->reduceFlashesToggle = flashes;

    engine::SceneObject& languageRow = Row(options->Object(), "Options_Language", theme);
    // Created without choices; the menu is given the dropdown through localeDropdown.
    ui::Dropdown* language = ui::MakeDropdown(languageRow, {});
    Size(language->Object(), 530, theme.controlHeight);
    menu->localeDropdown = language;

    ui::Button* back = ui::MakeButton(options->Object(), "");
    game::BindUiText(back, "Common_Back");
    Size(back->Object(), theme.controlWidth, theme.controlHeight);
    back->onClick.AddListener(call(&game::MainMenu::CloseOptions));

    menu->optionsPanel = &options->Object();
    // Focus needs a target on both sides: the first slider inside the panel, and the Options
    // button for the way back, so a player without a pointer returns to where they left.
    menu->focusInOptions = &menu->musicSlider->Object();
    menu->focusAfterOptions = &optionsButton->Object();
    events->SetFirstSelected(&first->Object());
}

}  // namespace game::scenes
