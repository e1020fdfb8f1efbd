#include "game/ui/FocusInstaller.h"

#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTheme.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/CanvasFocusKeeper.h"
#include "game/ui/UIButtonSoundManager.h"
#include "game/ui/UISelectionFrameController.h"
#include "game/ui/UiText.h"

namespace game {

LandscapeNotice* LandscapeNotice::Instance() { return engine::SingleInstance<LandscapeNotice>::Get(); }

void LandscapeNotice::EnsureExists() {
    if (Instance()) return;
    engine::ui::Canvas* canvas = engine::ui::MakeCanvas("LandscapeNoticeCanvas", kSortingOrder);
    canvas->Object().AddComponent<NoKeyboardFocus>();
    canvas->Object().AddComponent<WholeScreenCanvas>();
    auto* notice = canvas->Object().AddComponent<LandscapeNotice>();
    // Sized for the bar it lives in: an upright phone shows the landscape reference at about half
    // size, so the notice is drawn larger than body text to read like it.
    engine::ui::Text* text =
        engine::ui::MakeText(canvas->Object(), "", engine::ui::UiTheme::Default().labelSize * 1.4f, "Notice");
    BindUiText(text, "Notice_Landscape");  // it outlives the menus where the language changes
    text->raycastTarget = false;
    text->bold = true;
    text->color = engine::ui::UiTheme::Default().accent;
    // In the black band above the letterboxed world, clear of every screen's top bar.
    text->GetComponent<engine::ui::RectTransform>()->CentreOn({0.5f, 0.25f}, {1700, 200});
    notice->text = text;
    text->Object().SetActive(false);
}

void LandscapeNotice::Awake() { engine::SingleInstance<LandscapeNotice>::Claim(this, /*persistent=*/true); }

void LandscapeNotice::LateUpdate() {
    const auto* ui = engine::ui::UiSystem::Current();
    engine::ui::Text* label = text.Get();
    if (!ui || !label) return;
    const engine::Vec2 screen = ui->ScreenSize();
    const bool upright = screen.y > screen.x;
    if (label->Object().ActiveSelf() != upright) label->Object().SetActive(upright);
}

void FocusInstaller::BeginFrame() {
    auto* ui = engine::ui::UiSystem::Current();
    if (!ui) return;
    const auto& canvases = ui->CanvasesInOrder();
    // The list changes only when a canvas appears or goes; a steady frame adds nothing.
    std::uintptr_t signature = 0;
    for (engine::ui::Canvas* canvas : canvases) signature ^= reinterpret_cast<std::uintptr_t>(canvas) * 0x9E3779B97F4A7C15ull;
    if (canvases.size() == seenCanvases_ && signature == seenSignature_) return;
    seenCanvases_ = canvases.size();
    seenSignature_ = signature;
    if (!canvases.empty()) {
        UIButtonSoundManager::EnsureExists();
        LandscapeNotice::EnsureExists();
    }
    for (engine::ui::Canvas* canvas : canvases) {
        engine::SceneObject& root = canvas->Object();
        // Every screen is laid out for landscape, as the world is (it letterboxes to 16:9 and
        // wider). On a screen held upright a screen keeps its landscape layout in the world's
        // band, whole and centred, rather than turning it upright (pushing its sides off) or
        // stretching it over the bars (tearing its top bar and its centre apart).
        if (auto* scaler = root.GetComponent<engine::ui::CanvasScaler>()) {
            scaler->rotateReferenceForPortrait = false;
            scaler->fitWorldViewport = !root.GetComponent<WholeScreenCanvas>();
        }
        if (root.GetComponent<NoKeyboardFocus>() || root.GetComponent<CanvasFocusKeeper>()) continue;
        root.AddComponent<CanvasFocusKeeper>();
        auto* frame = root.AddComponent<UISelectionFrameController>();
        frame->focusRoot = &root;
    }
}

}  // namespace game
