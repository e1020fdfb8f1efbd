/*
 * Draws the curtain as one black image whose CanvasGroup holds the shared state: its alpha is the
 * darkness and its blocksRaycasts flag is the input block. Awake must run first, since it builds
 * that group; until then the accessors report a clear, unblocked screen. FadeOut, FadeIn and
 * LoadSceneWithFade each replace the routine in activeRoutine_, so two fades never compete for the
 * alpha. FadeTo does the ramp for all three, and LoadRoutine runs it twice, around the scene load.
 */
#include "game/levels/ScreenFader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "game/ui/FocusInstaller.h"

namespace game {
namespace {
// Whether two alphas are the same for the fade: within a millionth of the larger one, and
// never closer than a few steps of the smallest float.
bool SameAlpha(float a, float b) {
    // The fixed floor matters when both alphas are 0: the relative part is then 0 too, and the
    // strict comparison below would call equal values different.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
    return std::fabs(a - b) < tolerance;
}
}  // namespace

ScreenFader* ScreenFader::Instance() { return engine::SingleInstance<ScreenFader>::Get(); }

ScreenFader* ScreenFader::EnsureExists() {
    if (ScreenFader* fader = Instance()) return fader;
    engine::Engine* e = engine::Engine::Instance();
    if (!e) return nullptr;
    return e->CreateObject("ScreenFader")->AddComponent<ScreenFader>();
}

void ScreenFader::LoadSceneSmart(std::string_view sceneName, float fadeOut, float fadeIn) {
    if (ScreenFader* fader = Instance()) {
        fader->LoadSceneWithFade(sceneName, fadeOut, fadeIn);
        return;
    }
    if (engine::Engine* e = engine::Engine::Instance()) e->Scenes().LoadScene(sceneName);
}

void ScreenFader::Awake() {
    namespace ui = engine::ui;
    // A fader that fails the claim leaves before building anything, so a second overlay never
    // appears.
    if (!engine::SingleInstance<ScreenFader>::Claim(this, /*persistent=*/true)) return;
    ui::Canvas* canvas = ui::MakeCanvas("ScreenFaderCanvas", kSortingOrder);
    canvas->Object().AddComponent<WholeScreenCanvas>();
    // The canvas has its own scene object and needs its own protection; otherwise the load would
    // destroy the curtain before the fade-in.
    Object().GetEngine().DontDestroyOnLoad(&canvas->Object());
    ui::Image* overlay = ui::MakeImage(canvas->Object(), "Overlay", {0, 0, 0, 1});
    overlay->GetComponent<ui::RectTransform>()->StretchToParent();
    auto* cg = overlay->Object().AddComponent<ui::CanvasGroup>();
    cg->alpha = 0;
    cg->blocksRaycasts = false;
    canvas_ = canvas;
    overlay_ = overlay;
    cg_ = cg;
}

float ScreenFader::Alpha() const {
    const engine::ui::CanvasGroup* cg = cg_.Get();
    return cg ? cg->alpha : 0;
}

bool ScreenFader::BlocksInput() const {
    const engine::ui::CanvasGroup* cg = cg_.Get();
    return cg && cg->blocksRaycasts;
}

void ScreenFader::SetAlpha(float alpha) {
    if (engine::ui::CanvasGroup* cg = cg_.Get()) cg->alpha = alpha;
}

void ScreenFader::EnableRaycastBlock() {
    if (engine::ui::CanvasGroup* cg = cg_.Get()) cg->blocksRaycasts = true;
}

void ScreenFader::DisableRaycastBlock() {
    if (engine::ui::CanvasGroup* cg = cg_.Get()) cg->blocksRaycasts = false;
}

void ScreenFader::FadeOut(float duration) {
    StopRoutine(activeRoutine_);
    activeRoutine_ = StartRoutine(FadeTo(1, OutDuration(duration), /*autoRelease=*/false));
}

void ScreenFader::FadeIn(float duration) {
    StopRoutine(activeRoutine_);
    activeRoutine_ = StartRoutine(FadeTo(0, InDuration(duration), /*autoRelease=*/true));
}

void ScreenFader::LoadSceneWithFade(std::string_view sceneName, float fadeOut, float fadeIn) {
    StopRoutine(activeRoutine_);
    // The name is copied into the routine, which runs on after the caller's string_view may have
    // expired.
    activeRoutine_ = StartRoutine(LoadRoutine(std::string(sceneName), OutDuration(fadeOut), InDuration(fadeIn)));
}

engine::Routine ScreenFader::FadeTo(float target, float duration, bool autoRelease) {
    EnableRaycastBlock();
    // Starting from the present alpha avoids a jump when a fade is interrupted: stopped at 0.4, a
    // fade-in runs from 0.4 to 0, still over its full duration.
    const float start = Alpha();
    if (!SameAlpha(start, target)) {
        float t = 0;
        // A duration of 0 skips the loop, and with it the division, and lands on the target at
        // once. From 0 to 1 over 0.35 s, t = 0.07 gives alpha 0.2.
        while (t < duration) {
            SetAlpha(start + std::clamp(t / duration, 0.0f, 1.0f) * (target - start));
            co_await engine::NextFrame();
            t += engine::Time::unscaledDeltaTime();
        }
    }
    SetAlpha(target);
    if (autoRelease || Alpha() <= 0.001f) DisableRaycastBlock();
}

engine::Routine ScreenFader::LoadRoutine(std::string sceneName, float fadeOut, float fadeIn) {
    EnableRaycastBlock();
    co_await FadeTo(1, fadeOut, /*autoRelease=*/false);
    if (holdBlackTime > 0) co_await engine::WaitRealtime(holdBlackTime);
    const std::shared_ptr<engine::AsyncLoad> load = Object().GetEngine().Scenes().LoadSceneAsync(sceneName);
    while (load && !load->isDone) co_await engine::NextFrame();
    co_await FadeTo(0, fadeIn, /*autoRelease=*/true);
}

}  // namespace game
