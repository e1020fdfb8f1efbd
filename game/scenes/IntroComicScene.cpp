/*
 * Builds the comic's screen: one picture, one caption and a Back and a Next button, all handed to
 * a ComicIntroController on the canvas. Every page is painted here, up front, and stored beside
 * the name of its caption text. The buttons get no click listeners in this code; the controller
 * receives them along with the widgets it needs to turn the pages.
 */
#include "game/scenes/IntroComicScene.h"

#include <string>

#include "engine/platform/Localization.h"
#include "engine/platform/LocalizedText.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/LaunchOptions.h"
#include "game/content/ComicPages.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/ComicIntroController.h"
#include "game/frontend/MusicPlayer.h"
#include "game/levels/ScreenFader.h"

namespace game::scenes {

void BuildIntroComicScene(engine::Engine& engine) {
    namespace ui = engine::ui;
    // Stays open until the function returns, so the controller's fields are all filled within the
    // scope, although the component is added early.
    engine::Engine::ConstructionScope scope(engine);
    const ui::UiTheme& theme = ui::UiTheme::Default();

    engine::SceneObject* camObject = engine.CreateObject("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->AddComponent<engine::render::Camera>()->SetBackgroundColor({0.05f, 0.05f, 0.07f, 1});
    ScreenFader::EnsureExists();
    AudioManager::EnsureExists();
    MusicPlayer::Play(MusicPlayer::Group::Menu);

    ui::EventSystem* events = ui::MakeEventSystem();
    ui::Canvas* canvas = ui::MakeCanvas("ComicCanvas");
    auto* comic = canvas->Object().AddComponent<ComicIntroController>();

    ui::Image* page = ui::MakeImage(canvas->Object(), "Page", {1, 1, 1, 1});
    // The page keeps its painted 2:1 shape and leaves the caption a band of its own above the
    // buttons: 30..790 for the page, 810..950 for two lines of caption, the buttons below.
    page->GetComponent<ui::RectTransform>()->Place({0.5f, 0.0f}, {0, 30}, {1520, 760});
    comic->pageImage = page;
    // Painted small in a headless run: nothing is drawn, and the pages must still exist.
    const int width = Launch().headless ? 96 : 1440, height = Launch().headless ? 54 : 720;
    // The two lists grow together, so one index serves both. Pages count from 0 but text entries
    // from 1: page 0 goes with "Comic_Page1".
    for (int i = 0; i < content::kComicPageCount; ++i) {
        const auto painted = content::PaintComicPage(i, width, height);
        comic->pages.push_back(ui::UiSprite::FromRgbaBytes(painted.Width(), painted.Height(), painted.Pixels().data()));
        comic->pageTextEntries.push_back("Comic_Page" + std::to_string(i + 1));
    }

    ui::Text* caption = ui::MakeText(canvas->Object(), "", theme.labelSize, "Caption");
    // Measured up from the bottom of a canvas 1080 units high: the lower edge is at 1080 - 130 =
    // 950 and the upper one at 810, clear of the page above.
    caption->GetComponent<ui::RectTransform>()->Place({0.5f, 1.0f}, {0, -130}, {1600, 140});
    caption->wrap = true;
    caption->bestFit = true;  // a longer translation shrinks rather than spilling over the page
    auto* captionBinding = caption->Object().AddComponent<engine::LocalizedText>();
    captionBinding->SetReference(engine::Localization::kDefaultTable, "Comic_Page1");
    // The controller gets the binding rather than the text, so a page turn can name another entry
    // and the caption still follows the language.
    comic->pageCaption = captionBinding;

    ui::Button* back = ui::MakeButton(canvas->Object(), "");
    back->GetComponent<ui::RectTransform>()->Place({0.0f, 1.0f}, {160, -30}, {420, theme.controlHeight});
    // The button is made with an empty label; the words come from the binding added to its child
    // text.
    if (auto* t = back->Object().GetComponentInChildren<ui::Text>())
        t->Object().AddComponent<engine::LocalizedText>()->SetReference(engine::Localization::kDefaultTable, "Common_Back");
    ui::Button* next = ui::MakeButton(canvas->Object(), "");
    next->GetComponent<ui::RectTransform>()->Place({1.0f, 1.0f}, {-160, -30}, {420, theme.controlHeight});
    if (auto* t = next->Object().GetComponentInChildren<ui::Text>()) {
        auto* label = t->Object().AddComponent<engine::LocalizedText>();
        label->SetReference(engine::Localization::kDefaultTable, "Comic_Next");
        // Next hands over both its binding and its text, unlike Back, whose label is settled here.
        comic->nextLabel = label;
        comic->nextText = t;
    }
    comic->backButton = back;
    comic->nextButton = next;
    // Next holds the first focus, so a player without a pointer can read on at once.
    events->SetFirstSelected(&next->Object());
}

}  // namespace game::scenes
