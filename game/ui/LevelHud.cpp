/*
 * Builds a level's HUD in code and hands back a LevelHud holding the pieces that other code
 * drives. Build fills one canvas with the experience bar, timer, health row and hidden shield row,
 * then gives the level-up panel and the optional hint canvases of their own. That split matters:
 * the HUD canvas ignores the pointer, while the hint has a button to press. AddBossBar later adds
 * rows to the HUD canvas in the same bar and label style.
 */
#include "game/ui/LevelHud.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UI.h"
#include "game/content/LevelUpHud.h"
#include "game/ui/HealthBar.h"
#include "game/ui/HealthBarResizer.h"
#include "game/ui/SelectOnEnable.h"
#include "game/ui/ShieldBarResizer.h"
#include "game/ui/UiText.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// The health and shield fills also colour their icons, so each icon matches its bar.
constexpr Color kHealthFill{0.93f, 0.27f, 0.25f, 1};
constexpr Color kShieldFill{0.45f, 0.82f, 1.0f, 1};
constexpr Color kTrack{0.05f, 0.06f, 0.08f, 0.78f};
constexpr Color kBarOutline{0.02f, 0.02f, 0.03f, 0.9f};
constexpr Color kLabel{0.98f, 0.97f, 0.93f, 1};
constexpr Color kBossFill{0.78f, 0.08f, 0.1f, 1};

// Nothing on the HUD takes the pointer: a press anywhere reaches the joystick underneath.
void NoPointer(SceneObject& root) {
    // Only graphics that exist at the time of the call are changed; whatever is added later needs
    // a call of its own.
    for (ui::Graphic* g : root.GetComponentsInChildren<ui::Graphic>(true)) g->raycastTarget = false;
}

// A display-only bar: a rounded dark track with a coloured fill and no handle.
ui::Slider* MakeBar(SceneObject& parent, const char* name, Color fill, float radius) {
    ui::Slider* s = ui::MakeSlider(parent, 0, 100, 100);
    SceneObject& o = s->Object();
    o.SetName(name);
    // Not being interactable also keeps the bar out of CanvasFocusKeeper's search, which passes
    // over such controls.
    s->SetInteractable(false);
    s->transition = ui::Selectable::Transition::None;
    // Parts are found by name, and one that is missing is skipped. Those that are found must carry
    // the components used below, which are dereferenced without a test.
    if (engine::Transform* handle = o.GetTransform().Find("Handle Slide Area")) handle->Owner().SetActive(false);
    if (engine::Transform* bg = o.GetTransform().Find("Background")) {
        auto* img = bg->Owner().GetComponent<ui::Image>();
        img->color = kTrack;
        img->cornerRadius = radius;
        img->outlineWidth = 3;
        img->outlineColor = kBarOutline;
        bg->Owner().GetComponent<ui::RectTransform>()->StretchToParent(0, 0, 0, 0);
    }
    if (engine::Transform* area = o.GetTransform().Find("Fill Area")) {
        // The inset equals the track's outline width, so the fill does not cover the outline. The
        // fill's corner radius shrinks by the same 3 to stay parallel to the track's: 16 gives 13
        // for health, 11 gives 8 for the shield.
        area->Owner().GetComponent<ui::RectTransform>()->StretchToParent(3, 3, 3, 3);
        if (engine::Transform* f = area->Find("Fill")) {
            auto* img = f->Owner().GetComponent<ui::Image>();
            img->color = fill;
            img->cornerRadius = radius - 3;
        }
    }
    return s;
}

ui::Text* MakeLabel(SceneObject& parent, const char* name, std::string_view text, float size) {
    ui::Text* t = ui::MakeText(parent, text, size, name);
    t->color = kLabel;
    t->bold = true;
    t->wrap = false;
    t->shadow = true;
    return t;
}

void BuildTopBar(LevelHud& hud, SceneObject& root) {
    // The same experience bar and level label as every fight scene.
    const content::ExperienceBar bar = content::BuildExperienceBar(root);
    hud.experienceBar = bar.slider;
    hud.levelText = bar.levelText;
}

void BuildLevelUp(LevelHud& hud) {
    ui::Canvas* canvas = ui::MakeCanvas("LevelUpCanvas", content::kFightHudSortingOrder);
    hud.levelUpPanel = content::BuildLevelUpPanel(canvas->Object()).panel;
}

void BuildTimer(LevelHud& hud, SceneObject& root) {
    ui::Image* pill = ui::MakeImage(root, "TimerPanel", Color{0.08f, 0.09f, 0.12f, 0.62f});
    pill->cornerRadius = 40;
    pill->outlineWidth = 3;
    pill->outlineColor = Color{1.0f, 0.7f, 0.0f, 0.85f};
    pill->GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {0, 46}, {180, 84});
    hud.timerText = MakeLabel(pill->Object(), "TimerText", "60", 58);
    hud.timerText->GetComponent<ui::RectTransform>()->StretchToParent();
}

void BuildHealth(LevelHud& hud, SceneObject& root) {
    const float left = 30, top = 60;
    // A small heart in front of the bar says what it is without words.
    ui::Image* heart = ui::MakeImage(root, "HealthIcon", kHealthFill);
    heart->cornerRadius = 12;
    heart->outlineWidth = 3;
    heart->outlineColor = kBarOutline;
    // The heart is 8 taller than the bar and starts 4 higher, so both are centred on the same
    // line: 56 to 100 against 60 to 96.
    heart->GetComponent<ui::RectTransform>()->Place({0, 0}, {left, top - 4}, {44, 44});
    ui::Text* plus = MakeLabel(heart->Object(), "Plus", "+", 40);
    plus->GetComponent<ui::RectTransform>()->StretchToParent(0, -4, 0, 0);

    hud.healthBar = MakeBar(root, "HealthBar", kHealthFill, 16);
    auto* rt = hud.healthBar->GetComponent<ui::RectTransform>();
    // The size must be set before the resizer starts, because it takes the width it finds then as
    // the one that stands for 100 health.
    rt->Place({0, 0}, {left + 56, top}, {LevelHud::kHealthBarWidth, 36});
    auto* bar = root.AddComponent<HealthBar>();
    bar->slider = hud.healthBar;
    auto* resizer = root.AddComponent<HealthBarResizer>();
    resizer->healthBarTransform = rt;
    resizer->healthBarSlider = hud.healthBar;

    // The shield row; shown by the hero's health while a shield is up.
    ui::Image* icon = ui::MakeImage(root, "ShieldIcon", kShieldFill);
    icon->cornerRadius = 18;
    icon->outlineWidth = 3;
    icon->outlineColor = kBarOutline;
    // Centred under the heart: 36 to 68 across against the heart's 30 to 74.
    icon->GetComponent<ui::RectTransform>()->Place({0, 0}, {left + 6, top + 50}, {32, 32});
    hud.shieldIcon = &icon->Object();

    hud.shieldBar = MakeBar(root, "ShieldBar", kShieldFill, 11);
    auto* srt = hud.shieldBar->GetComponent<ui::RectTransform>();
    // Designed at the health bar's width with a centred pivot; the resizer halves it and keeps
    // its left end under the health bar's.
    srt->anchorMin = srt->anchorMax = {0, 0};
    srt->pivot = {0.5f, 0};
    srt->sizeDelta = {LevelHud::kHealthBarWidth, 24};
    // The pivot is in the middle, so x is the bar's centre: half a width to the right of 86 puts
    // the left end at 86, where the health bar begins. Down the screen it spans 114 to 138,
    // centred on its icon's 110 to 142.
    srt->anchoredPosition = {left + 56 + LevelHud::kHealthBarWidth / 2, top + 54};
    // Placed on the root, which is not switched off together with the bar below.
    auto* shieldResizer = root.AddComponent<ShieldBarResizer>();
    shieldResizer->shieldBarTransform = srt;
    shieldResizer->shieldBarSlider = hud.shieldBar;
    hud.shieldIcon->SetActive(false);
    hud.shieldBar->Object().SetActive(false);
}

void BuildHint(LevelHud& hud, const LevelHud::Hint& hint) {
    ui::Canvas* canvas = ui::MakeCanvas("HintCanvas", LevelHud::kHintSortingOrder);
    ui::MakeBackdrop(canvas->Object());
    ui::Image* panel = ui::MakePanel(canvas->Object(), "HintWindow");
    // Each line adds 64, its own 56 and 8 to spare, so three lines give 380 + 192 = 572.
    const float height = 380 + 64.0f * static_cast<float>(hint.lines.size());
    panel->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {}, {1000, height});
    ui::MakeVerticalLayout(panel->Object());

    ui::Text* title = ui::MakeText(panel->Object(), UiText(hint.title), ui::UiTheme::Default().titleSize, "Title");
    title->bold = true;
    title->color = ui::UiTheme::Default().accent;
    title->GetComponent<ui::RectTransform>()->sizeDelta = {880, 96};
    for (const std::string& line : hint.lines) {
        ui::Text* t = ui::MakeText(panel->Object(), UiText(line), ui::UiTheme::Default().bodySize, "Line");
        t->GetComponent<ui::RectTransform>()->sizeDelta = {880, 56};
    }
    hud.hintCloseButton = ui::MakeButton(panel->Object(), UiText(hint.closeLabel));
    hud.hintCloseButton->Object().SetName("CloseButton");
    auto* select = canvas->Object().AddComponent<SelectOnEnable>();
    select->target = &hud.hintCloseButton->Object();
    // The window is the whole canvas, so showing or hiding it takes the backdrop along with the
    // panel.
    hud.hintWindow = &canvas->Object();
    hud.hintWindow->SetActive(false);
}

}  // namespace

// The new bar is not recorded in the struct, so the caller has to keep the returned pointer to
// show and fill it. A null comes back when there is no canvas to hang it on.
engine::ui::Slider* LevelHud::AddBossBar(std::string_view bossName, int index) const {
    if (!canvas) return nullptr;
    constexpr float kTop = 150, kRowHeight = 52;  // under the timer
    ui::Slider* bar = MakeBar(canvas->Object(), "BossHealthBar", kBossFill, 18);
    // Rows count from 0: index 0 sits at 150, 1 at 202 and 2 at 254, leaving 12 between bars 40
    // high. Two bosses given the same index would overlap.
    bar->GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {0, kTop + kRowHeight * static_cast<float>(index)}, {760, 40});
    // A boss named Golem asks for the text Boss_Golem, with the plain name as the fallback.
    ui::Text* name = MakeLabel(bar->Object(), "BossName", UiTextOr("Boss_" + std::string(bossName), bossName), 30);
    name->GetComponent<ui::RectTransform>()->StretchToParent();
    // Needed again here because Build's own pass ran before this bar existed.
    NoPointer(bar->Object());
    bar->Object().SetActive(false);
    return bar;
}

LevelHud LevelHud::Build(const Hint& hint) {
    LevelHud hud;
    // An event system already present is reused rather than joined by a second one.
    if (!ui::EventSystem::Current()) ui::MakeEventSystem();
    hud.canvas = ui::MakeCanvas("LevelHud", kHudSortingOrder);
    SceneObject& root = hud.canvas->Object();
    BuildTopBar(hud, root);
    BuildTimer(hud, root);
    BuildHealth(hud, root);
    // Has to follow the three builders above, so that their graphics exist to be switched off.
    NoPointer(root);
    BuildLevelUp(hud);
    // A title or a single line is enough to build the window. With neither, hintWindow and
    // hintCloseButton are left unassigned, so users of them must allow for that.
    if (!hint.title.empty() || !hint.lines.empty()) BuildHint(hud, hint);
    return hud;
}

}  // namespace game
