/*
 * Steps a comic through its pages and then hands over to the next scene once. Buttons, pointer,
 * keys and gamepad all end in OnNextPressed or OnBackPressed, which ignore input while isFading or
 * completed_ is set. These move index and start FadeTo, which swaps the picture while it is
 * invisible. UpdateButtonsUI derives the buttons, the label and the pulse from index, so it has to
 * follow each change of page.
 */
#include "game/frontend/ComicIntroController.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/ScreenFader.h"

namespace game {
namespace {

using engine::input::GamepadButton;

// Gives each button its own bit, so the set of held buttons fits in one unsigned.
unsigned Bit(GamepadButton b) { return 1u << static_cast<unsigned>(b); }

}  // namespace

int ComicIntroController::SwipeStep(engine::Vec2 start, engine::Vec2 end) {
    const float dx = end.x - start.x, dy = end.y - start.y;
    // From (200, 100) to (100, 130), dx is -100 and dy 30: long enough and mostly sideways, so the
    // result is 1. Moving only 50 pixels across gives 0, and so does an exact diagonal.
    if (std::fabs(dx) <= swipeMinDist || std::fabs(dx) <= std::fabs(dy)) return 0;
    return dx < 0 ? 1 : -1;
}

void ComicIntroController::Awake() {
    if (engine::ui::Image* image = pageImage.Get()) image->preserveAspect = true;
    // The click listeners hold a Ref and look the controller up at each click, so a click that
    // comes after it is gone does nothing.
    engine::Ref<ComicIntroController> self = this;
    if (engine::ui::Button* b = backButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (ComicIntroController* c = self.Get()) c->OnBackPressed();
        });
    }
    if (engine::ui::Button* b = nextButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (ComicIntroController* c = self.Get()) c->OnNextPressed();
        });
        if (!pulseTarget) pulseTarget = b->GetComponent<engine::ui::RectTransform>();
    }
    // This listener captures a plain this, so OnDestroy must disconnect it before the controller
    // goes away.
    if (engine::input::InputSystem* input = engine::input::InputSystem::Current())
        pointer_ = input->onPointer.Connect([this](const engine::input::PointerEvent& e) { OnPointer(e); });
}

void ComicIntroController::OnDestroy() { pointer_.Disconnect(); }

void ComicIntroController::Start() {
    // Reached from a paused game, the cross-fades would otherwise never end.
    engine::Time::SetTimeScale(1);
    if (pages.empty() || !pageImage) {
        engine::Log::Warning("[ComicIntro] No pages or pageImage set — skipping intro.");
        CompleteAndGoNext();
        return;
    }
    index = 0;
    SetPageInstant(0);
}

// i must be a valid page, since pages is indexed unchecked; the callers keep it in range. The
// caption list may be shorter than pages, and a page beyond its end leaves the caption alone.
void ComicIntroController::ShowPage(int i) {
    if (engine::ui::Image* image = pageImage.Get()) image->sprite = pages[static_cast<size_t>(i)];
    if (engine::LocalizedText* caption = pageCaption.Get(); caption && i < static_cast<int>(pageTextEntries.size()))
        caption->SetReference(tableName, pageTextEntries[static_cast<size_t>(i)]);
}

void ComicIntroController::SetPageInstant(int i) {
    if (pages.empty()) return;
    // The clamp needs at least one page: with none, its upper bound would be -1, below the lower
    // one.
    index = std::clamp(i, 0, PageCount() - 1);
    ShowPage(index);
    if (engine::ui::CanvasGroup* g = PageGroup()) g->alpha = 1;
    UpdateButtonsUI();
}

engine::ui::CanvasGroup* ComicIntroController::PageGroup() {
    engine::ui::Image* image = pageImage.Get();
    if (!image) return nullptr;
    auto* g = image->GetComponent<engine::ui::CanvasGroup>();
    // Adds the group on first use, so a page image set up without one can still fade.
    return g ? g : image->Object().AddComponent<engine::ui::CanvasGroup>();
}

void ComicIntroController::UpdateButtonsUI() {
    // With a single page, index 0 is already the last, so the comic opens with the start label and
    // the pulse.
    const bool last = index >= PageCount() - 1;
    if (engine::ui::Button* b = backButton.Get()) {
        b->Object().SetActive(index > 0);
        b->SetInteractable(index > 0);
    }
    if (engine::LocalizedText* label = nextLabel.Get()) {
        label->SetReference(tableName, last ? startEntryKey : nextEntryKey);
        label->RefreshString();
    } else if (engine::ui::Text* text = nextText.Get()) {
        text->SetText(last ? nextTextFinal : nextTextDefault);
    }
    if (engine::ui::Button* b = nextButton.Get()) {
        b->Object().SetActive(true);
        b->SetInteractable(true);
    }
    // Safe to repeat within one page turn: StartNextPulse returns early while the pulse runs, so
    // the rhythm is not restarted.
    if (last) StartNextPulse();
    else StopNextPulse();
}

void ComicIntroController::TryNextOrStart() {
    // Does not look at isFading or completed_ itself; OnNextPressed has tested both before it gets
    // here.
    if (index >= PageCount() - 1) {
        CompleteAndGoNext();
        return;
    }
    // index moves at once, so the label and pulse already belong to the new page while the old one
    // is still fading out.
    ++index;
    StartRoutine(FadeTo(index));
    UpdateButtonsUI();
}

void ComicIntroController::OnNextPressed() {
    if (isFading || completed_) return;
    TryNextOrStart();
}

void ComicIntroController::OnBackPressed() {
    if (isFading || completed_ || index <= 0) return;
    --index;
    StartRoutine(FadeTo(index));
    UpdateButtonsUI();
}

void ComicIntroController::CompleteAndGoNext() {
    if (nextSceneName.empty() || completed_) return;
    // Set before the load begins, so further presses during the screen fade cannot request the
    // scene again. With an empty scene name it stays false and the pages can still be turned.
    completed_ = true;
    ScreenFader::LoadSceneSmart(nextSceneName, 0.35f, 0.35f);
}

engine::Routine ComicIntroController::FadeTo(int i) {
    isFading = true;
    if (engine::ui::Button* b = backButton.Get()) b->SetInteractable(false);
    if (engine::ui::Button* b = nextButton.Get()) b->SetInteractable(false);
    // Held as a Ref because the group may be destroyed between frames; it is tested again before
    // each write.
    engine::Ref<engine::ui::CanvasGroup> group = PageGroup();
    for (float t = 0; t < fadeDuration; t += engine::Time::deltaTime()) {
        if (group) group->alpha = 1 - t / fadeDuration;
        co_await engine::NextFrame();
    }
    // The loop ends before writing its final value, so alpha is set to exactly 0 here and the swap
    // is not seen.
    if (group) group->alpha = 0;
    ShowPage(i);
    for (float t = 0; t < fadeDuration; t += engine::Time::deltaTime()) {
        if (group) group->alpha = t / fadeDuration;
        co_await engine::NextFrame();
    }
    if (group) group->alpha = 1;
    isFading = false;
    // Gives back the buttons that were made non-interactable at the start of the fade.
    UpdateButtonsUI();
}

// ------------------------------------------------------------------ the pulse

void ComicIntroController::StartNextPulse() {
    engine::ui::RectTransform* target = pulseTarget.Get();
    if (!target || pulse_.IsRunning()) return;
    // Out of the layout while it pulses, so the column does not re-flow with its scale.
    auto* element = target->GetComponent<engine::ui::LayoutElement>();
    if (!element) element = target->Object().AddComponent<engine::ui::LayoutElement>();
    target->GetTransform().SetLocalScale({1, 1, 1});
    pulse_ = StartRoutine(Pulse());
}

void ComicIntroController::StopNextPulse() {
    if (pulse_.IsRunning()) StopRoutine(pulse_);
    // A pulse stopped halfway would leave the button enlarged, at 1.04 for instance, so the scale
    // is put back to 1.
    if (engine::ui::RectTransform* target = pulseTarget.Get()) target->GetTransform().SetLocalScale({1, 1, 1});
}

// Runs until StopNextPulse stops it. The first half grows from 1 to pulseScale and the second
// shrinks back; with the defaults, 0.15 seconds into the first half the scale is 1 + 0.08 * 0.5 =
// 1.04.
engine::Routine ComicIntroController::Pulse() {
    for (;;) {
        for (int half = 0; half < 2; ++half) {
            const float from = half == 0 ? 1 : pulseScale, to = half == 0 ? pulseScale : 1;
            // A span above zero avoids dividing by zero and makes the inner loop run at least
            // once. That matters because the only wait is in there: without it the endless loop
            // would never yield a frame.
            const float span = std::max(pulseHalfDuration, 0.0001f);
            for (float t = 0; t < span; t += engine::Time::unscaledDeltaTime()) {
                const float s = from + (to - from) * (t / span);
                if (engine::ui::RectTransform* target = pulseTarget.Get()) target->GetTransform().SetLocalScale({s, s, 1});
                co_await engine::NextFrame();
            }
            if (engine::ui::RectTransform* target = pulseTarget.Get()) target->GetTransform().SetLocalScale({to, to, 1});
        }
    }
}

// ------------------------------------------------------------------ input

bool ComicIntroController::OnPageImage(engine::Vec2 screenPoint) const {
    const engine::ui::Image* image = pageImage.Get();
    if (!image) return false;
    const auto* rect = image->GetComponent<engine::ui::RectTransform>();
    return rect && rect->ScreenRect().Contains(screenPoint);
}

void ComicIntroController::OnPointer(const engine::input::PointerEvent& e) {
    if (completed_) return;
    if (e.phase == engine::input::PointerPhase::Down) {
        swipeStart_ = e.position;
        swipeActive_ = true;
        return;
    }
    // A release counts only after a press seen here, so letting go of a press that began earlier
    // does not turn a page.
    if (e.phase != engine::input::PointerPhase::Up || !swipeActive_) return;
    // Cleared before the fade test, so a gesture that ends during a fade is dropped and not
    // carried over.
    swipeActive_ = false;
    if (isFading) return;
    if (allowSwipe) {
        const int step = SwipeStep(swipeStart_, e.position);
        if (step > 0) return OnNextPressed();
        if (step < 0) return OnBackPressed();
    }
    // A tap: the buttons answer their own taps, so a tap on Next turns the page once.
    const float travel = (e.position - swipeStart_).Magnitude();
    // Travel is measured in every direction, so a 100-pixel vertical drag, which SwipeStep
    // rejects, is not taken for a tap either.
    if (!allowMouseTapToNext || travel > swipeMinDist) return;
    if (const engine::ui::EventSystem* events = engine::ui::EventSystem::Current(); events && events->IsPointerOverInteractive(e.position))
        return;
    if (clickOnlyOnImage && !OnPageImage(e.position)) return;
    OnNextPressed();
}

void ComicIntroController::Update() {
    engine::input::InputSystem* input = engine::input::InputSystem::Current();
    if (!input || completed_) return;
    unsigned pad = 0;
    for (GamepadButton b : {GamepadButton::South, GamepadButton::RightShoulder, GamepadButton::West, GamepadButton::East,
                            GamepadButton::LeftShoulder})
        for (int g = 0; g < input->GamepadCount(); ++g)
            if (input->IsGamepadButtonDown(g, b)) pad |= Bit(b);
    // Keeps the bits that are set now but were not last frame: 01 before and 11 now leaves 10, so
    // a held button acts once.
    const unsigned pressed = pad & ~padPrevious_;
    // Stored before the fade test, so a button held through a cross-fade does not look newly
    // pressed when it ends.
    padPrevious_ = pad;
    if (isFading) return;

    bool next = false, back = false;
    if (allowKeyboard) {
        next = input->WasKeyPressedThisFrame(SDL_SCANCODE_SPACE) || input->WasKeyPressedThisFrame(SDL_SCANCODE_RETURN) ||
               input->WasKeyPressedThisFrame(SDL_SCANCODE_KP_ENTER);
        back = allowBackHotkeys && (input->WasKeyPressedThisFrame(SDL_SCANCODE_BACKSPACE) ||
                                    input->WasKeyPressedThisFrame(SDL_SCANCODE_ESCAPE));
    }
    if (allowGamepad) {
        next = next || (pressed & (Bit(GamepadButton::South) | Bit(GamepadButton::RightShoulder)));
        back = back || (allowBackHotkeys && (pressed & (Bit(GamepadButton::West) | Bit(GamepadButton::East) |
                                                        Bit(GamepadButton::LeftShoulder))));
    }
    // When both directions are pressed in the same frame, next wins.
    if (next) OnNextPressed();
    else if (back) OnBackPressed();
}

}  // namespace game
