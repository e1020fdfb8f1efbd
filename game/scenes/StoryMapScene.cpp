/*
 * Builds the story map: a framed picture with one marker per level, a top bar with the run's
 * state, a bottom bar and the new-run dialog. A StoryMap component carries out the actions, and
 * every button reaches it through a reference checked at the click. It is created before the
 * widgets because markers, bars and dialog all need it, and it receives the marker buttons, the
 * focus targets and the dialog in return. Texts and coins are read once, during the build, and
 * nothing here refreshes them later.
 */
#include "game/scenes/StoryMapScene.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "game/Game.h"
#include "game/content/StoryMapLook.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/levels/LevelBuilder.h"
#include "game/levels/LevelButton.h"
#include "game/levels/LevelMarkerHighlight.h"
#include "game/levels/PrefsKeys.h"
#include "game/frontend/MusicPlayer.h"
#include "game/levels/ScreenFader.h"
#include "game/levels/StoryMap.h"
#include "game/ui/SelectOnEnable.h"
#include "game/ui/UiText.h"

namespace game::scenes {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

constexpr Vec2 kMapSize{1800, 790};   // canvas units; the 1080 units of height always show it
constexpr float kMarkerSize = 108;    // canvas units, a comfortable touch target
constexpr int kDialogSortingOrder = 30;
constexpr Color kInk{0.10f, 0.10f, 0.12f, 1};

// The name of a story level on the map: "Map_Level1" ... "Map_Level13" in the text tables.
std::string LevelName(int level) { return UiText("Map_Level" + std::to_string(level)); }

// A marker: its glow and focus ring behind the round, numbered button, the name below.
ui::Button* MakeMarker(ui::RectTransform& map, StoryMap& storyMap, int level, ui::Text& info) {
    const ui::UiTheme& theme = ui::UiTheme::Default();
    // Levels count from 1 and the array from 0, so level must be at least 1: a 0 would turn into a
    // huge index after the cast.
    const Vec2 at = content::kStoryMapMarkers[static_cast<size_t>(level - 1)];
    ui::RectTransform* root = ui::MakeRect(map.Object(), "Marker" + std::to_string(level));
    // Both anchors share one point, given as a fraction of the picture. The marker therefore stays
    // on its spot if the map's size changes, and sizeDelta is its full size.
    root->anchorMin = root->anchorMax = at;
    root->sizeDelta = {kMarkerSize, kMarkerSize};

    // Light, ring and button are created from back to front; another order would put the glow over
    // the number.
    ui::Image* light = ui::MakeImage(root->Object(), "Light", Color::White());
    light->GetComponent<ui::RectTransform>()->sizeDelta = {kMarkerSize + 44, kMarkerSize + 44};
    // Half the size as corner radius makes a circle: 108 + 44 = 152 across, with a radius of 76.
    light->cornerRadius = (kMarkerSize + 44) / 2;
    light->raycastTarget = false;

    // The fill is clear, so only the outline shows. At 144 across, the ring reaches 18 units past
    // the button on each side.
    ui::Image* ring = ui::MakeImage(root->Object(), "SelectedFX", Color::Clear());
    ring->GetComponent<ui::RectTransform>()->sizeDelta = {kMarkerSize + 36, kMarkerSize + 36};
    ring->cornerRadius = (kMarkerSize + 36) / 2;
    ring->outlineWidth = 10;
    ring->outlineColor = theme.accent;
    ring->raycastTarget = false;

    ui::Button* button = ui::MakeButton(root->Object(), std::to_string(level));
    button->Object().SetName("Level" + std::to_string(level) + "Button");
    button->GetComponent<ui::RectTransform>()->sizeDelta = {kMarkerSize, kMarkerSize};
    auto* face = button->GetComponent<ui::Image>();
    face->cornerRadius = kMarkerSize / 2;
    face->outlineWidth = 6;
    // The level's state colours the face; the tints only dim a press and ring the focus.
    ui::Selectable::ColorBlock faceTints;
    // White tints leave the face colour as it is, so a focused or locked marker still shows the
    // colour of its state.
    faceTints.highlighted = faceTints.selected = Color::White();
    faceTints.disabled = Color::White();
    button->colors = faceTints;
    button->outlineColors.normal = button->outlineColors.disabled = kInk;
    // The label is any graphic, so the cast guards the font size, which only a text has. The
    // colours apply either way.
    if (auto* label = button->GetComponent<ui::Button>()->labelGraphic.Get()) {
        label->color = kInk;
        if (auto* text = dynamic_cast<ui::Text*>(label)) text->fontSize = 54;
        button->labelColors = ui::Selectable::ColorBlock{};
        // A locked level's number turns grey, while its face keeps the colour of its state.
        button->labelColors.disabled = Color{0.25f, 0.25f, 0.28f, 1};
    }

    ui::Image* namePlate = ui::MakeImage(root->Object(), "NamePlate", Color{0.08f, 0.09f, 0.12f, 0.72f});
    // The plate's centre is 54 + 30 = 84 units below the marker's. Half its height is 23, so its
    // top edge is at 61, 7 units under the button.
    namePlate->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, kMarkerSize * 0.5f + 30}, {220, 46});
    namePlate->cornerRadius = 23;
    namePlate->raycastTarget = false;
    ui::Text* name = ui::MakeText(namePlate->Object(), LevelName(level), 30, "Name");
    name->GetComponent<ui::RectTransform>()->StretchToParent();
    name->raycastTarget = false;

    // This component gets what a marker needs to show its state: the level's number, the map and
    // the glow behind the button.
    auto* state = button->Object().AddComponent<LevelButton>();
    state->levelNumber = level;
    state->storyMap = &storyMap;
    state->lightObject = &light->Object();
    button->Object().AddComponent<LevelMarkerHighlight>()->selectedFX = &ring->Object();

    // The listener outlives this function and may outlive the objects, so it captures checked
    // references and not the parameters themselves.
    engine::Ref<StoryMap> mapRef = &storyMap;
    engine::Ref<ui::Text> infoRef = &info;
    button->onClick.AddListener([mapRef, infoRef, level] {
        StoryMap* m = mapRef.Get();
        if (!m) return;
        // Levels still being built stay on the map instead of opening an empty field.
        if (!LevelBuilder::HasDescription(level)) {
            // The note replaces the line in the top bar, and the player stays on the map. If that
            // text is gone, the click simply has no effect.
            if (ui::Text* t = infoRef.Get()) t->SetText(UiText("Map_NotReady", {LevelName(level)}));
            return;
        }
        m->LoadLevel(level);
    });
    return button;
}

// One fixed size serves the bottom bar and the dialog. Three of these take 1260 of the bar's 1400
// units, which leaves 140 for the gaps; a fourth would not fit.
ui::Button* MakeBarButton(engine::SceneObject& parent, std::string_view label, std::string name) {
    ui::Button* b = ui::MakeButton(parent, label);
    b->Object().SetName(std::move(name));
    b->GetComponent<ui::RectTransform>()->sizeDelta = {420, 112};
    return b;
}

engine::SceneObject* MakeNewRunDialog(StoryMap& map) {
    const ui::UiTheme& theme = ui::UiTheme::Default();
    // A canvas of its own with a higher sorting order keeps the dialog above the map and both
    // bars.
    ui::Canvas* canvas = ui::MakeCanvas("NewRunDialog", kDialogSortingOrder);
    // Made before the panel, so it lies behind the dialog and over the map.
    ui::MakeBackdrop(canvas->Object());
    ui::Image* panel = ui::MakePanel(canvas->Object(), "Panel");
    panel->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {}, {980, 500});
    ui::MakeVerticalLayout(panel->Object());
    ui::Text* title = ui::MakeText(panel->Object(), UiText("Map_NewRunTitle"), theme.titleSize, "Title");
    title->bold = true;
    title->color = theme.accent;
    title->GetComponent<ui::RectTransform>()->sizeDelta = {860, 100};
    ui::Text* body = ui::MakeText(panel->Object(), UiText("Map_NewRunBody"),
                                  theme.bodySize, "Body");
    body->wrap = true;
    body->color = theme.textMuted;
    body->GetComponent<ui::RectTransform>()->sizeDelta = {860, 130};
    ui::RectTransform* row = ui::MakeRect(panel->Object(), "Buttons");
    row->sizeDelta = {860, 112};
    ui::MakeHorizontalLayout(row->Object())->childAlignment = ui::TextAnchor::MiddleCenter;
    // Both answers go through the map component, which does the actual work; the dialog itself
    // changes nothing.
    engine::Ref<StoryMap> ref = &map;
    ui::Button* yes = MakeBarButton(row->Object(), UiText("Map_NewRunYes"), "YesButton");
    yes->onClick.AddListener([ref] {
        if (StoryMap* m = ref.Get()) m->ConfirmNewRunYes();
    });
    ui::Button* no = MakeBarButton(row->Object(), UiText("Map_NewRunNo"), "NoButton");
    no->onClick.AddListener([ref] {
        if (StoryMap* m = ref.Get()) m->ConfirmNewRunNo();
    });
    // The focus target is No, so a hasty press as the dialog opens does not throw the current run
    // away.
    canvas->Object().AddComponent<SelectOnEnable>()->target = &no->Object();
    return &canvas->Object();
}

}  // namespace

void BuildStoryMapScene(engine::Engine& engine) {
    engine::Engine::ConstructionScope scope(engine);
    const ui::UiTheme& theme = ui::UiTheme::Default();
    // Created only if none exists yet, so stats already carried by an earlier scene are kept.
    if (!PlayerStatsSingleton::Instance()) engine.CreateObject("PlayerStats")->AddComponent<PlayerStatsSingleton>();
    ScreenFader::EnsureExists();
    MusicPlayer::Play(MusicPlayer::Group::Menu);

    engine::SceneObject* camObject = engine.CreateObject("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->AddComponent<engine::render::Camera>()->SetBackgroundColor(content::kStoryMapSea);

    ui::MakeEventSystem();
    auto* map = engine.CreateObject("StoryMap")->AddComponent<StoryMap>();
    // The shipped map follows the run: levels open one by one, finished ones can be replayed.
    map->allowAnyOrderForTesting = false;
    map->allowReplayForTesting = true;

    ui::Canvas* canvas = ui::MakeCanvas("StoryMapCanvas");
    // A wide screen shows more sea on both sides; the map keeps its shape.
    ui::Image* frame = ui::MakeImage(canvas->Object(), "MapFrame", Color{0.36f, 0.25f, 0.15f, 1});
    // The frame is 24 units larger in each direction, a rim of 12 on every side. It shares the
    // picture's anchor and offset, and the two must move together or the rim becomes uneven.
    frame->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, -8}, kMapSize + Vec2{24, 24});
    frame->cornerRadius = 28;
    frame->outlineWidth = 5;
    frame->outlineColor = kInk;
    ui::Image* picture = ui::MakeImage(canvas->Object(), "MapPicture", Color::White());
    picture->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {0, -8}, kMapSize);
    if (!Launch().headless) {
        // Painted at two thirds of the canvas size: soft, like a drawn map, and quick to make.
        const auto painted = content::PaintStoryMap(static_cast<int>(kMapSize.x * 2 / 3), static_cast<int>(kMapSize.y * 2 / 3));
        picture->sprite = ui::UiSprite::FromRgbaBytes(painted.Width(), painted.Height(), painted.Pixels().data());
    } else {
        // A flat colour stands in for the painting. The picture object itself is still needed,
        // since the markers are its children.
        picture->color = Color{0.45f, 0.62f, 0.38f, 1};
    }

    // The top bar: the title, a line about the run and the coins.
    ui::Image* bar = ui::MakeImage(canvas->Object(), "TopBar", Color{0.08f, 0.09f, 0.12f, 0.78f});
    bar->GetComponent<ui::RectTransform>()->Place({0.5f, 0.0f}, {0, 14}, {1800, 96});
    bar->cornerRadius = 24;
    ui::Text* title = ui::MakeText(bar->Object(), UiText("Common_StoryMap"), 58, "Title");
    title->bold = true;
    title->color = theme.accent;
    title->alignment = ui::TextAnchor::MiddleLeft;
    title->GetComponent<ui::RectTransform>()->Place({0.0f, 0.5f}, {36, 0}, {520, 90});
    // A stored value below 1 is lifted to 1, so the line in the bar always names a real level.
    const int unlocked = std::max(1, engine::Prefs::GetInt(keys::MaxUnlockedLevel, keys::MaxUnlockedLevelDefault));
    // The stored number can pass the last level once the story is finished. With 13 levels, 14
    // gives the "all open" line, while 5 announces level 5 by number and name.
    ui::Text* info = ui::MakeText(bar->Object(),
                                  unlocked > StoryMap::finalLevel
                                      ? UiText("Map_AllOpen")
                                      : UiText("Map_Next", {std::to_string(unlocked), LevelName(unlocked)}),
                                  theme.bodySize, "Info");
    info->color = theme.text;
    info->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {}, {760, 90});
    ui::Text* coins = ui::MakeText(bar->Object(), UiText("Common_CoinsCount", {std::to_string(engine::Prefs::GetInt(keys::Coins, keys::CoinsDefault))}),
                                   theme.bodySize, "Coins");
    coins->bold = true;
    coins->color = Color{1.0f, 0.84f, 0.3f, 1};
    coins->alignment = ui::TextAnchor::MiddleRight;
    coins->GetComponent<ui::RectTransform>()->Place({1.0f, 0.5f}, {-36, 0}, {420, 90});

    // The markers hang on the picture and not on the canvas, so their anchors are fractions of the
    // painted land.
    auto* mapRect = picture->GetComponent<ui::RectTransform>();
    // Runs after the top bar is built, because each marker's listener writes to the info text.
    // Buttons are added in ascending order, and kStoryMapMarkers needs a position for every level
    // up to finalLevel.
    for (int level = 1; level <= StoryMap::finalLevel; ++level)
        map->levelButtonsByNumber.emplace_back(MakeMarker(*mapRect, *map, level, *info));

    // The bottom bar: back to the main menu, and a fresh run.
    ui::RectTransform* row = ui::MakeRect(canvas->Object(), "BottomBar");
    row->Place({0.5f, 1.0f}, {0, -14}, {1400, 112});
    auto* rowLayout = ui::MakeHorizontalLayout(row->Object());
    rowLayout->childAlignment = ui::TextAnchor::MiddleCenter;
    // The three listeners below share this reference, each holding its own copy.
    engine::Ref<StoryMap> ref = map;
    ui::Button* menu = MakeBarButton(row->Object(), UiText("Common_MainMenu"), "MainMenuButton");
    menu->onClick.AddListener([ref] {
        if (StoryMap* m = ref.Get()) m->ExitToMainMenu();
    });
    ui::Button* shop = MakeBarButton(row->Object(), UiText("MainMenu_Characters"), "CharactersButton");
    shop->onClick.AddListener([ref] {
        if (StoryMap* m = ref.Get()) m->GoToCharacterSelection();
    });
    // Goes through NewRun rather than a confirm method, so the question can come before anything
    // is reset.
    ui::Button* newRun = MakeBarButton(row->Object(), UiText("Map_NewRun"), "NewRunButton");
    newRun->onClick.AddListener([ref] {
        if (StoryMap* m = ref.Get()) m->NewRun();
    });
    // The main menu button is there whatever the state of the levels, which makes it a dependable
    // place for the focus to fall back to.
    map->fallbackButton = menu;
    // Focus returns to the button that opened the dialog.
    map->focusAfterDialog = newRun;
    map->areYouSureMenu = MakeNewRunDialog(*map);
}

}  // namespace game::scenes
