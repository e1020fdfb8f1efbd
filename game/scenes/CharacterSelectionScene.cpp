/*
 * Assembles the shop screen in code: a camera with a drifting backdrop, a canvas with a top bar,
 * and two full-size panels, one for choosing a character and skin and one for earning coins. The
 * builder only creates and places widgets; their behaviour belongs to the screen and shop
 * components on the canvas root, which receive pointers to them. Skin buttons and offer cards are
 * not placed here. Their build functions are wrapped as templates and handed to those components,
 * along with the empty containers meant for them. The screen component is created early because
 * button callbacks capture it, and gets its widget pointers last, once they exist.
 */
#include "game/scenes/CharacterSelectionScene.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "game/content/CoinLook.h"
#include "game/frontend/MusicPlayer.h"
#include "game/levels/ScreenFader.h"
#include "game/meta/CharacterCatalog.h"
#include "game/meta/CharacterSelectionUI.h"
#include "game/meta/CurrencyDisplay.h"
#include "game/meta/CurrencyOfferUI.h"
#include "game/meta/TreasureShopUI.h"
#include "game/meta/SkinButton.h"
#include "game/LaunchOptions.h"
#include "game/ui/FixScrollbarHandle.h"
#include "game/ui/MeshScroller.h"
#include "game/ui/TabButtonAnimatorController.h"
#include "game/ui/UiText.h"

namespace game::scenes {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr Color kBackground{0.11f, 0.09f, 0.16f, 1};
constexpr Color kOwnedGreen{0.20f, 0.42f, 0.28f, 1};
// The skin row's height of 240 is this size plus 20 of padding above and below, so a change here
// needs one in BuildSkinRow too.
constexpr float kSkinButtonSize = 200;  // canvas units

// Centres a fixed-size element on a point given as fractions of its parent.
template <typename T>
T* At(T* element, Vec2 point, Vec2 size) {
    // The element's object must already have a RectTransform, since the result is not checked.
    // Handing the element back lets a Make call be wrapped in place.
    element->template GetComponent<ui::RectTransform>()->CentreOn(point, size);
    return element;
}

// Here size is the font size, while box is the area the text gets in canvas units, centred on the
// anchor fraction.
ui::Text* Label(SceneObject& parent, std::string_view text, float size, Vec2 anchor, Vec2 box, const char* name) {
    return At(ui::MakeText(parent, text, size, name), anchor, box);
}

// One skin in a row: background (plain or owned), icon, price with a coin, a checkmark when
// owned and an outline while chosen.
SceneObject* BuildSkinButton(engine::Engine&) {
    const ui::UiTheme& theme = ui::UiTheme::Default();
    SceneObject* o = engine::CreateObject("SkinButton");
    auto* rect = o->AddComponent<ui::RectTransform>();
    rect->sizeDelta = {kSkinButtonSize, kSkinButtonSize};
    auto* element = o->AddComponent<ui::LayoutElement>();
    // The size is given twice: sizeDelta sets the actual rectangle, and the layout element reports
    // the same figure, as minimum and preferred, to a parent layout group.
    element->preferredWidth = element->minWidth = kSkinButtonSize;
    element->preferredHeight = element->minHeight = kSkinButtonSize;
    ui::Image* hit = o->AddComponent<ui::Image>();
    // Almost transparent, yet still an image that can be hit. The images stacked on top turn
    // raycastTarget off so that presses reach this one and its button.
    hit->color = Color{0, 0, 0, 0.01f};  // takes the clicks
    hit->cornerRadius = theme.controlRadius;
    auto* button = o->AddComponent<ui::Button>();
    ui::StyleSelectable(*button, theme);

    // The chosen skin's frame: an amber rim showing around the backgrounds drawn over it.
    ui::Image* outline = ui::MakeImage(*o, "Outline", theme.accent);
    outline->cornerRadius = theme.controlRadius + 8;
    outline->raycastTarget = false;
    // Negative insets push the edges outwards: 200 + 10 + 10 gives a 220 square, so 10 units show
    // on each side of the backgrounds.
    outline->GetComponent<ui::RectTransform>()->StretchToParent(-10, -10, -10, -10);
    ui::Image* plain = ui::MakeImage(*o, "DefaultBackground", theme.control);
    plain->cornerRadius = theme.controlRadius;
    plain->raycastTarget = false;
    plain->GetComponent<ui::RectTransform>()->StretchToParent();
    ui::Image* bought = ui::MakeImage(*o, "BoughtBackground", kOwnedGreen);
    bought->cornerRadius = theme.controlRadius;
    bought->raycastTarget = false;
    bought->GetComponent<ui::RectTransform>()->StretchToParent();
    ui::Image* icon = ui::MakeImage(*o, "Icon", Color::White());
    icon->raycastTarget = false;
    // On the 200 unit button the icon spans 9 to 159 from the top and the price 147 to 197. They
    // overlap by 12 units, and the price, made later, is drawn on top.
    At(icon, {0.5f, 0.42f}, {150, 150});
    ui::Text* price = ui::MakeText(*o, "0", theme.bodySize, "Price");
    price->bold = true;
    price->color = theme.accent;
    price->shadow = true;
    At(price, {0.5f, 0.86f}, {190, 50});
    ui::Text* check = ui::MakeText(*o, "\u2714", 48, "Checkmark");
    check->color = Color{0.55f, 1, 0.6f, 1};
    At(check, {0.84f, 0.16f}, {60, 60});

    auto* skin = o->AddComponent<SkinButton>();
    skin->priceText = price;
    // The checkmark, backgrounds and outline are passed as whole objects, so that each can be
    // switched on or off by itself; the price and icon are passed as components because their
    // content changes.
    skin->checkmarkIcon = &check->Object();
    skin->defaultBackground = &plain->Object();
    skin->boughtBackground = &bought->Object();
    skin->outline = &outline->Object();
    skin->iconImage = icon;
    return o;
}

// A character's skin row: a horizontal scroll view whose buttons go under "Viewport/Content".
ui::ScrollView* BuildSkinRow(SceneObject& parent, const std::string& characterId) {
    SceneObject* o = &ui::MakeRect(parent, "Skins_" + characterId)->Object();
    At(o->GetComponent<ui::RectTransform>(), {0.75f, 0.64f}, {760, 240});
    ui::Image* back = o->AddComponent<ui::Image>();
    back->color = Color{0, 0, 0, 0.25f};
    back->cornerRadius = 24;
    // Along the row's bottom edge, in the padding under the buttons; made before the viewport so
    // the buttons, drawn over its grip, keep the presses that land on them. It shows only
    // while the row holds more skins than fit.
    ui::Scrollbar* bar = ui::MakeScrollbar(*o, /*horizontal=*/true);
    auto* barRect = bar->GetComponent<ui::RectTransform>();
    // Anchored to both bottom corners, the bar follows the row's width less 120, so 640 of 760. It
    // covers 224 to 236 from the top, just below buttons that end at 220.
    barRect->anchorMin = {0, 1};
    barRect->anchorMax = {1, 1};
    barRect->pivot = {0.5f, 1};
    barRect->anchoredPosition = {0, -4};
    barRect->sizeDelta = {-120, 12};
    bar->Object().AddComponent<FixScrollbarHandle>();
    ui::RectTransform* viewport = ui::MakeRect(*o, "Viewport");
    viewport->StretchToParent();
    viewport->Object().AddComponent<ui::RectMask>();
    ui::RectTransform* content = ui::MakeRect(viewport->Object(), "Content");
    // The content is pinned to the viewport's middle and takes its full height. Its width starts
    // at zero and is set by the size fitter below, so a short row sits centred.
    content->anchorMin = {0.5f, 0};
    content->anchorMax = {0.5f, 1};
    content->pivot = {0.5f, 0.5f};
    content->sizeDelta = {0, 0};
    auto* row = content->Object().AddComponent<ui::HorizontalLayoutGroup>();
    row->spacing = 40;
    // Padding and spacing decide when scrolling starts: three skins need 3 x 200 + 2 x 40 + 2 x 20
    // = 720 and fit in 760, while four need 960 and do not.
    row->padding = {20, 20, 20, 20};
    row->childAlignment = ui::TextAnchor::MiddleCenter;
    // With child control off in both directions, the group only positions the buttons and their
    // own 200 unit size stands.
    row->childControlWidth = false;
    row->childControlHeight = false;
    content->Object().AddComponent<ui::ContentSizeFitter>()->horizontalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    auto* sv = o->AddComponent<ui::ScrollView>();
    sv->horizontal = true;
    sv->vertical = false;
    sv->viewport = viewport;
    sv->content = content;
    sv->horizontalScrollbar = bar;
    return sv;
}

// One treasure offer: its picture, title and coins, and a button that plays a video toward it
// and shows the progress.
SceneObject* BuildOfferCard(engine::Engine&) {
    const ui::UiTheme& theme = ui::UiTheme::Default();
    SceneObject* o = engine::CreateObject("CurrencyOffer");
    auto* rect = o->AddComponent<ui::RectTransform>();
    rect->sizeDelta = {420, 520};
    auto* element = o->AddComponent<ui::LayoutElement>();
    element->preferredWidth = element->minWidth = 420;
    element->preferredHeight = element->minHeight = 520;
    ui::Image* back = o->AddComponent<ui::Image>();
    back->color = theme.panel;
    back->cornerRadius = theme.panelRadius;
    back->outlineWidth = theme.outlineWidth;
    back->outlineColor = theme.panelOutline;
    ui::Image* picture = At(ui::MakeImage(*o, "OfferImage", Color::White()), {0.5f, 0.27f}, {200, 200});
    picture->raycastTarget = false;
    ui::Text* title = At(ui::MakeText(*o, "", theme.labelSize, "OfferTitle"), {0.5f, 0.53f}, {380, 60});
    title->bold = true;
    title->color = theme.accent;
    title->wrap = false;
    title->bestFit = true;  // a long offer name shrinks to one line
    // The button's own label stays empty, because the play glyph and the progress count are added
    // as two separate texts that can be changed independently.
    ui::Button* watch = ui::MakeButton(*o, "");
    watch->Object().SetName("WatchButton");
    At(watch, {0.5f, 0.84f}, {330, 100});
    ui::Text* play = At(ui::MakeText(watch->Object(), "\u25B6", theme.labelSize, "AdIcon"), {0.25f, 0.5f}, {70, 70});
    play->color = Color{0.55f, 1, 0.6f, 1};
    ui::Text* progress = At(ui::MakeText(watch->Object(), "0/1", theme.labelSize, "OfferPrice"), {0.6f, 0.5f}, {180, 70});
    progress->bold = true;
    ui::Text* amount = At(ui::MakeText(*o, "", theme.labelSize, "OfferAmount"), {0.56f, 0.66f}, {300, 60});
    amount->bold = true;
    amount->color = Color{1, 0.88f, 0.4f, 1};
    ui::Image* coin = At(ui::MakeImage(*o, "Coin", Color::White()), {0.24f, 0.66f}, {54, 54});
    coin->sprite = content::CoinUi();
    coin->raycastTarget = false;
    auto* offer = o->AddComponent<CurrencyOfferUI>();
    offer->offerAmount = amount;
    offer->offerImage = picture;
    offer->offerTitle = title;
    offer->offerPrice = progress;
    offer->adIcon = &play->Object();
    offer->buyButton = watch;
    return o;
}

ui::Button* ArrowButton(SceneObject& parent, const char* glyph, const char* name, Vec2 anchor) {
    ui::Button* b = ui::MakeButton(parent, glyph);
    b->Object().SetName(name);
    At(b, anchor, {130, 160});
    // MakeButton takes no font size, so the label is looked up by its child name, "Text", and
    // enlarged afterwards. If no such child is found the arrow keeps the default size.
    if (auto* t = b->Object().GetTransform().Find("Text")) t->Owner().GetComponent<ui::Text>()->fontSize = 84;
    return b;
}

}  // namespace

void BuildCharacterSelectionScene(engine::Engine& engine) {
    // Lives until the function returns, so everything created below is made inside this scope.
    // Keep it ahead of the first object.
    engine::Engine::ConstructionScope scope(engine);
    const ui::UiTheme& theme = ui::UiTheme::Default();

    SceneObject* camObject = engine.CreateObject("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->AddComponent<engine::render::Camera>()->SetBackgroundColor(kBackground);
    // Pure decoration that nothing further down refers to, so a headless run can skip it.
    if (!Launch().headless) {
        // Faint coins drifting up behind the shop, one tile every 40 seconds.
        SceneObject* drift = engine.CreateObject("CoinDrift");
        auto* sprite = drift->AddComponent<engine::render::SpriteRenderer>(content::CoinPatternSprite());
        sprite->SetSortingOrder(-1000);
        // At 0.025 of a tile per second, a whole tile takes 1 / 0.025 = 40 seconds.
        drift->AddComponent<MeshScroller>()->scrollSpeed = 0.025f;
    }

    // Has to exist before the end of the builder, where the current event system is asked to
    // select the first tab.
    ui::MakeEventSystem();
    ScreenFader::EnsureExists();
    MusicPlayer::Play(MusicPlayer::Group::Menu);
    ui::Canvas* canvas = ui::MakeCanvas("CharacterSelectionCanvas");
    SceneObject& root = canvas->Object();
    auto* screen = root.AddComponent<CharacterSelectionUI>();
    // Must be filled before the skin rows are built, since that loop runs over this list.
    screen->characters = CharacterCatalog::All();
    screen->skinButtonPrefab = engine::ObjectTemplate("SkinButton", BuildSkinButton);

    // Top bar: back to the menu, the two tabs, the coins.
    ui::Button* menu = ui::MakeButton(root, UiText("Common_Menu"));
    menu->Object().SetName("MenuButton");
    menu->GetComponent<ui::RectTransform>()->Place({0, 0}, {40, 36}, {260, 100});
    // The callback keeps a plain pointer. The button sits under the canvas root that carries the
    // screen component, so the two share a lifetime as long as the button stays there.
    menu->onClick.AddListener([screen] { screen->Menu(); });
    ui::Button* charactersTab = ui::MakeButton(root, UiText("MainMenu_Characters"));
    charactersTab->Object().SetName("CharactersTab");
    // The tab centres are 380 apart and each tab is 360 wide, which leaves a gap of 20 between
    // them.
    charactersTab->GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {-190, 36}, {360, 100});
    ui::Button* treasureTab = ui::MakeButton(root, UiText("Shop_Treasures"));
    treasureTab->Object().SetName("TreasureTab");
    treasureTab->GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {190, 36}, {360, 100});
    for (ui::Button* tab : {charactersTab, treasureTab}) {
        if (auto* image = tab->GetComponent<ui::Image>()) image->outlineColor = theme.accent;
        // The tab not showing breathes a little, on real time, to say there is more behind it.
        auto* pulse = tab->Object().AddComponent<engine::render::Animator>(
            engine::render::AnimatorController::PoseLoop("TabInvite", {engine::render::ProceduralPose::Kind::Grow, 0.05f, 1, 0}, 1.6f));
        // Without this the pulse would follow scaled game time and stand still whenever that is
        // stopped.
        pulse->SetUnscaledTime(true);
        tab->Object().AddComponent<TabButtonAnimatorController>();
    }
    ui::Image* coinsBox = ui::MakeImage(root, "Coins", Color{0, 0, 0, 0.35f});
    coinsBox->cornerRadius = 40;
    coinsBox->GetComponent<ui::RectTransform>()->Place({1, 0}, {-40, 36}, {330, 100});
    ui::Image* coinIcon = ui::MakeImage(coinsBox->Object(), "CoinIcon", Color::White());
    coinIcon->sprite = content::CoinUi();
    coinIcon->GetComponent<ui::RectTransform>()->Place({0, 0.5f}, {20, 0}, {72, 72});
    ui::Text* coins = ui::MakeText(coinsBox->Object(), "0", theme.labelSize, "CoinsText");
    coins->bold = true;
    coins->color = Color{1, 0.88f, 0.4f, 1};
    coins->alignment = ui::TextAnchor::MiddleRight;
    // The number is right-aligned and grows leftwards. Its box starts at 330 - 28 - 210 = 92,
    // exactly where the coin icon ends (20 + 72), so widening either one makes them overlap.
    coins->GetComponent<ui::RectTransform>()->Place({1, 0.5f}, {-28, 0}, {210, 80});
    coins->Object().AddComponent<CurrencyDisplay>()->coinsText = coins;

    // The characters panel: picture between the arrows on the left, words and skins on the right.
    SceneObject& characters = ui::MakeRect(root, "CharactersPanel")->Object();
    characters.GetComponent<ui::RectTransform>()->StretchToParent();
    ui::Image* backdrop = ui::MakeImage(characters, "Background", Color::White());
    backdrop->preserveAspect = true;
    // Made before the character picture so that it lies behind it.
    At(backdrop, {0.27f, 0.48f}, {620, 620});
    ui::Image* picture = ui::MakeImage(characters, "CharacterImage", Color::White());
    picture->preserveAspect = true;
    At(picture, {0.27f, 0.47f}, {420, 525});
    // The arrows stand at 0.06 and 0.48 of the width, whose midpoint, 0.27, is the picture's
    // centre. Move all three together.
    ui::Button* left = ArrowButton(characters, "\u25C0", "LeftArrow", {0.06f, 0.48f});
    ui::Button* right = ArrowButton(characters, "\u25B6", "RightArrow", {0.48f, 0.48f});

    ui::Text* name = Label(characters, "", 96, {0.75f, 0.2f}, {760, 120}, "CharacterName");
    name->bold = true;
    name->color = theme.accent;
    ui::Text* description = Label(characters, "", theme.bodySize, {0.75f, 0.31f}, {760, 110}, "CharacterDescription");
    description->color = theme.textMuted;

    ui::Image* locked = ui::MakeImage(characters, "LockedPanel", Color{0.35f, 0.1f, 0.12f, 0.85f});
    locked->cornerRadius = 24;
    At(locked, {0.75f, 0.42f}, {760, 100});
    ui::Text* lockedText = ui::MakeText(locked->Object(), "", theme.labelSize, "LockedText");
    lockedText->GetComponent<ui::RectTransform>()->StretchToParent();
    ui::Button* buy = ui::MakeButton(characters, "");
    buy->Object().SetName("BuyButton");
    // Shares its centre with the locked panel above, so the two are alternatives: with both
    // active, the button would cover the middle of the panel's text.
    At(buy, {0.75f, 0.42f}, {460, 110});
    ui::Image* buyCoin = ui::MakeImage(buy->Object(), "CoinIcon", Color::White());
    buyCoin->sprite = content::CoinUi();
    buyCoin->raycastTarget = false;
    buyCoin->GetComponent<ui::RectTransform>()->Place({0, 0.5f}, {30, 0}, {70, 70});
    // Relies on MakeButton giving its label child the name "Text"; unlike in ArrowButton, the
    // lookup is not checked, because the screen needs this label.
    ui::Text* buyText = buy->Object().GetTransform().Find("Text")->Owner().GetComponent<ui::Text>();
    buyText->bold = true;
    Label(characters, UiText("Shop_Skins"), theme.labelSize, {0.75f, 0.51f}, {760, 60}, "SkinsTitle")->color = theme.textMuted;

    // One row per character, stored with its id so the screen can find the row belonging to a
    // character.
    for (const auto& c : screen->characters) screen->skinContainers.push_back({c->characterId, BuildSkinRow(characters, c->characterId)});

    ui::Button* play = ui::MakeButton(characters, UiText("MainMenu_Play"));
    play->Object().SetName("PlayButton");
    At(play, {0.75f, 0.82f}, {460, 110});
    // The way on stands out: amber, brighter when highlighted or selected.
    play->colors.normal = Color{0.80f, 0.47f, 0.05f, 1};
    play->colors.highlighted = Color{0.92f, 0.58f, 0.1f, 1};
    play->colors.selected = Color{0.95f, 0.62f, 0.12f, 1};
    play->colors.pressed = Color{0.65f, 0.38f, 0.04f, 1};
    play->onClick.AddListener([screen] { screen->PlayGame(); });

    // The treasure panel: coin offers paid by rewarded videos.
    SceneObject& treasure = ui::MakeRect(root, "TreasurePanel")->Object();
    treasure.GetComponent<ui::RectTransform>()->StretchToParent();
    Label(treasure, UiText("Shop_TreasureTitle"), theme.labelSize, {0.5f, 0.19f}, {1200, 80}, "TreasureTitle")->color = theme.textMuted;
    ui::RectTransform* offers = ui::MakeRect(treasure, "Offers");
    // Three cards take 3 x 420 + 2 x 60 = 1380 of the 1500 units. A fourth would need 1860, and
    // this row has no scroll view.
    offers->CentreOn({0.5f, 0.52f}, {1500, 540});
    auto* row = offers->Object().AddComponent<ui::HorizontalLayoutGroup>();
    row->spacing = 60;
    row->childAlignment = ui::TextAnchor::MiddleCenter;
    row->childControlWidth = false;
    row->childControlHeight = false;
    // On the always-active root, so the offers are built when the screen opens, not when the
    // tab is first shown.
    auto* shop = root.AddComponent<TreasureShopUI>();
    shop->offersContainer = &offers->Object();
    shop->offerButtonPrefab = engine::ObjectTemplate("CurrencyOffer", BuildOfferCard);
    shop->offers = CurrencyOfferData::LoadShipped();

    screen->characterImage = picture;
    screen->backgroundImage = backdrop;
    screen->nameText = name;
    screen->descriptionText = description;
    screen->leftArrow = left;
    screen->rightArrow = right;
    // The CurrencyDisplay in the top bar holds this same text, so two components refer to it.
    screen->coinsText = coins;
    // Both panels are still active at this point and cover the whole canvas. These pointers are
    // what the screen has for showing one and hiding the other.
    screen->charactersPanel = &characters;
    screen->treasurePanel = &treasure;
    screen->charactersTabButton = charactersTab;
    screen->treasureTabButton = treasureTab;
    screen->lockedPanel = &locked->Object();
    screen->lockedText = lockedText;
    screen->buyButton = buy;
    screen->buyText = buyText;
    // Gives keyboard or gamepad navigation a starting point.
    if (ui::EventSystem* events = ui::EventSystem::Current()) events->SetFirstSelected(&charactersTab->Object());
}

}  // namespace game::scenes
