/*
 * Builds the fight's HUD as a tree of UI objects and wires it to the components that run it later;
 * nothing here works per frame. BuildFightHud makes the canvas, hangs the experience bar and the
 * level-up panel on it, and hands the bar's slider and label to a GameUIInitializer. The panel
 * depends on the card template, which is registered first and then looked up by name for the menu.
 * Placements count y downwards, so an anchor y of 0 is the top edge and 1 the bottom.
 */
#include "game/content/LevelUpHud.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTheme.h"
#include "game/core/GameUIInitializer.h"
#include "game/skills/LevelUpMenu.h"
#include "game/skills/LevelUpMenuActivator.h"
#include "game/skills/SkillButton.h"
#include "game/skills/UIManager.h"
#include "game/ui/UiText.h"

namespace game::content {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr Color kCrystalCyan{0.35f, 0.9f, 0.95f, 1};
constexpr Color kBarTrack{0.05f, 0.06f, 0.08f, 0.78f};
constexpr Color kBarOutline{0.02f, 0.02f, 0.03f, 0.9f};

// Three cards and two gaps of 40 take 3 * 440 + 2 * 40 = 1400 units, inside the card row's 1560 -
// 96 = 1464. Cards more than 21 units wider overflow the row unless kPanelSize grows too.
constexpr Vec2 kCardSize{440, 560};      // canvas units: a large target on a phone
constexpr float kIconSize = 200;         // canvas units
constexpr Vec2 kPanelSize{1560, 820};

ui::RectTransform* Rect(SceneObject& o) { return o.GetComponent<ui::RectTransform>(); }

SceneObject* BuildSkillCard(engine::Engine& e) {
    const ui::UiTheme& t = ui::UiTheme::Default();
    SceneObject* card = e.CreateObject("SkillCard");
    auto* rt = card->AddComponent<ui::RectTransform>();
    rt->sizeDelta = kCardSize;
    // The row's layout group controls the size of its children, so inside the row these preferred
    // values count; sizeDelta alone would not hold the card's size there.
    auto* element = card->AddComponent<ui::LayoutElement>();
    element->preferredWidth = kCardSize.x;
    element->preferredHeight = kCardSize.y;
    auto* face = card->AddComponent<ui::Image>();
    auto* button = card->AddComponent<ui::Button>();
    ui::StyleSelectable(*button, t);
    face->cornerRadius = 30;
    face->outlineWidth = 6;

    // The title is the card's first text: the menu writes the class name into it first, and
    // the card then shows the readable title over it.
    ui::Text* title = ui::MakeText(*card, "", 46, "Title", t);
    // The parts are stacked by hand: the icon's back spans 34 to 258, the title 264 to 328 and the
    // description 340 to 536, in a card 560 high. Moving or growing one means shifting those below
    // it.
    Rect(title->Object())->Place({0.5f, 0}, {0, 264}, {kCardSize.x - 40, 64});
    title->bold = true;
    title->wrap = false;
    // With wrapping off, a long title shrinks from 46 down to 30 at the least to stay on its one
    // line.
    title->bestFit = true;
    title->minFontSize = 30;
    title->color = t.accent;
    title->alignment = ui::TextAnchor::MiddleCenter;

    ui::Image* iconBack = ui::MakeImage(*card, "IconBack", Color{0, 0, 0, 0.22f});
    Rect(iconBack->Object())->Place({0.5f, 0}, {0, 34}, {kIconSize + 24, kIconSize + 24});
    iconBack->cornerRadius = 40;
    // Decoration takes no raycasts, so a tap on the icon still reaches the card's button.
    iconBack->raycastTarget = false;
    ui::Image* icon = ui::MakeImage(*card, "Icon", Color::White());
    Rect(icon->Object())->Place({0.5f, 0}, {0, 46}, {kIconSize, kIconSize});
    icon->preserveAspect = true;
    icon->raycastTarget = false;

    ui::Text* description = ui::MakeText(*card, "", 33, "Description", t);
    Rect(description->Object())->Place({0.5f, 0}, {0, 340}, {kCardSize.x - 56, 196});
    description->wrap = true;
    description->bestFit = true;
    description->minFontSize = 24;
    description->color = t.text;
    description->alignment = ui::TextAnchor::UpperCenter;

    // The menu fills a card through these four references, so a part that is replaced above must
    // be assigned here as well.
    auto* skillButton = card->AddComponent<SkillButton>();
    skillButton->titleText = title;
    skillButton->descriptionText = description;
    skillButton->iconImage = icon;
    skillButton->button = button;
    return card;
}

}  // namespace

void RegisterSkillCardTemplate() {
    // The check makes repeated calls harmless: the first registration stays and later ones do
    // nothing.
    if (!engine::ObjectTemplate::Exists(kSkillCardTemplate)) engine::ObjectTemplate::Register(kSkillCardTemplate, BuildSkillCard);
}

ExperienceBar BuildExperienceBar(SceneObject& canvas) {
    ExperienceBar bar;
    ui::Slider* s = ui::MakeSlider(canvas, 0, 4, 0);
    SceneObject& o = s->Object();
    o.SetName("ExperienceBar");
    // With no interaction, transition or navigation the bar cannot be dragged, and keyboard or
    // gamepad focus passes it by.
    s->SetInteractable(false);
    s->transition = ui::Selectable::Transition::None;
    s->navigation.mode = ui::Selectable::Navigation::Mode::None;
    if (engine::Transform* handle = o.GetTransform().Find("Handle Slide Area")) handle->Owner().SetActive(false);
    if (engine::Transform* bg = o.GetTransform().Find("Background")) {
        auto* img = bg->Owner().GetComponent<ui::Image>();
        img->color = kBarTrack;
        img->cornerRadius = 14;
        img->outlineWidth = 3;
        img->outlineColor = kBarOutline;
        Rect(bg->Owner())->StretchToParent();
    }
    if (engine::Transform* area = o.GetTransform().Find("Fill Area")) {
        // The fill sits 4 units inside the track, and its corner radius of 10 is the track's 14
        // less that inset, so the two curves run parallel.
        Rect(area->Owner())->StretchToParent(4, 4, 4, 4);
        if (engine::Transform* f = area->Find("Fill")) {
            auto* img = f->Owner().GetComponent<ui::Image>();
            img->color = kCrystalCyan;
            img->cornerRadius = 10;
        }
    }
    auto* rt = Rect(o);
    // Anchored to both ends of the top edge, the bar follows the canvas width; the -48 leaves 24
    // units free on either side. On a canvas 1920 wide it is 1872 wide, and it spans y 16 to 46,
    // just above the level label at 52.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->pivot = {0.5f, 0};
    rt->anchoredPosition = {0, 16};
    rt->sizeDelta = {-48, 30};
    for (ui::Graphic* g : o.GetComponentsInChildren<ui::Graphic>(true)) g->raycastTarget = false;

    bar.levelText = ui::MakeText(canvas, UiText("Hud_Level", {"1"}), 40, "LevelText");
    Rect(bar.levelText->Object())->Place({1, 0}, {-30, 52}, {260, 56});
    bar.levelText->alignment = ui::TextAnchor::MiddleRight;
    bar.levelText->bold = true;
    bar.levelText->wrap = false;
    bar.levelText->shadow = true;
    bar.levelText->color = Color{0.85f, 1, 1, 1};

    bar.slider = s;
    bar.uiManager = o.AddComponent<UIManager>();
    bar.uiManager->crystalSlider = s;
    return bar;
}

LevelUpPanel BuildLevelUpPanel(SceneObject& canvas) {
    // Has to come before the Find below, which would otherwise have no template to hand to the
    // menu.
    RegisterSkillCardTemplate();
    const ui::UiTheme& t = ui::UiTheme::Default();
    LevelUpPanel out;

    ui::RectTransform* root = ui::MakeRect(canvas, "LevelUpMenu");
    root->StretchToParent();
    SceneObject& panelRoot = root->Object();
    ui::MakeBackdrop(panelRoot, t);

    ui::Image* panel = ui::MakePanel(panelRoot, "Panel", t);
    Rect(panel->Object())->Place({0.5f, 0.5f}, {0, 0}, kPanelSize);
    panel->outlineColor = t.accent;
    panel->outlineWidth = 5;

    ui::Text* title = ui::MakeText(panel->Object(), UiText("LevelUp_Title"), t.titleSize, "Title", t);
    Rect(title->Object())->Place({0.5f, 0}, {0, 40}, {kPanelSize.x - 120, 90});
    title->bold = true;
    title->color = t.accent;
    title->shadow = true;
    ui::Text* subtitle = ui::MakeText(panel->Object(), UiText("LevelUp_ChooseSkill"), t.bodySize, "Subtitle", t);
    Rect(subtitle->Object())->Place({0.5f, 0}, {0, 128}, {kPanelSize.x - 120, 50});
    subtitle->color = t.textMuted;

    ui::RectTransform* row = ui::MakeRect(panel->Object(), "Cards");
    row->Place({0.5f, 1}, {0, -48}, {kPanelSize.x - 96, kCardSize.y});
    // Cards keep their preferred size and are centred, not stretched, when an offer is short: two
    // take 2 * 440 + 40 = 920 units and leave 272 free at each end of the row.
    auto* layout = ui::MakeHorizontalLayout(row->Object(), t);
    layout->spacing = 40;
    layout->padding = {};
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    layout->childControlWidth = layout->childControlHeight = true;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;

    // What the panel shows when nothing is left to learn: a word and a way back to the fight.
    ui::RectTransform* notice = ui::MakeRect(panel->Object(), "AllSkillsTaken");
    // Covers y 260 to 740 of the panel, within the card row's 212 to 772, so the notice and the
    // cards must not show together; it starts hidden.
    notice->Place({0.5f, 1}, {0, -80}, {kPanelSize.x - 160, 480});
    ui::Text* noticeText = ui::MakeText(notice->Object(), UiText("LevelUp_AllTaken"), t.labelSize, "Text", t);
    Rect(noticeText->Object())->Place({0.5f, 0}, {0, 40}, {kPanelSize.x - 200, 200});
    ui::Button* cont = ui::MakeButton(notice->Object(), UiText("LevelUp_Continue"), t);
    Rect(cont->Object())->Place({0.5f, 1}, {0, -40}, {t.controlWidth, t.controlHeight});
    notice->Object().SetActive(false);

    auto* menu = panelRoot.AddComponent<LevelUpMenu>();
    menu->skillButtonTemplate = engine::ObjectTemplate::Find(kSkillCardTemplate);
    menu->skillButtonContainer = &row->Object();
    menu->emptyOfferNotice = &notice->Object();
    menu->continueButton = cont;

    // Sits on the canvas and not on the panel, so that hiding the panel does not switch off the
    // component that refers to it.
    auto* activator = canvas.AddComponent<LevelUpMenuActivator>();
    activator->levelUpMenu = &panelRoot;

    out.panel = &panelRoot;
    out.menu = menu;
    out.activator = activator;
    return out;
}

SceneObject* BuildFightHud() {
    // An event system that is already current is reused, so building a second HUD does not add
    // another.
    if (!ui::EventSystem::Current()) ui::MakeEventSystem();
    ui::Canvas* canvas = ui::MakeCanvas("FightHud", kFightHudSortingOrder);
    SceneObject& root = canvas->Object();
    const ExperienceBar bar = BuildExperienceBar(root);
    BuildLevelUpPanel(root);
    auto* init = root.AddComponent<GameUIInitializer>();
    init->crystalSlider = bar.slider;
    init->levelText = bar.levelText;
    return &root;
}

}  // namespace game::content
