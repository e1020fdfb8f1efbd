#pragma once
// The black curtain between scenes: fades the whole screen to black, loads a scene while it
// is black and fades back in. One fader exists and it survives scene loads (with its own
// overlay canvas, drawn above everything); the menus and the story map load their scenes
// through LoadSceneSmart, which uses the fader when one exists and loads at once otherwise.
//
// Every operation first stops the one in progress, so the last request wins. Fades run on
// real time, so they also work while the game is paused. While the curtain moves it catches
// every touch and click; a finished fade-in lets them through again.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace engine::ui

namespace game {

class ScreenFader : public engine::Component {
public:
    static constexpr int kSortingOrder = 32767;  // over every other canvas
    static constexpr float kMenuFade = 0.35f;    // real seconds the menus fade out and in

    static ScreenFader* Instance();
    // Creates the fader when none exists yet (scene builders of the menus and the map).
    static ScreenFader* EnsureExists();
    // Through the fader when it exists, otherwise at once.
    static void LoadSceneSmart(std::string_view sceneName, float fadeOut = kMenuFade, float fadeIn = kMenuFade);

    float defaultFadeOut = 0.35f;  // real seconds, used for a negative fade-out
    float defaultFadeIn = 0.35f;   // real seconds, used for a negative fade-in
    float holdBlackTime = 0.05f;   // real seconds the screen stays black before the load

    // To black over `duration` real seconds (negative: the default); input stays blocked.
    void FadeOut(float duration);
    // To clear (negative: the default); input is let through at the end.
    void FadeIn(float duration);
    void LoadSceneWithFade(std::string_view sceneName, float fadeOut, float fadeIn);
    void EnableRaycastBlock();
    void DisableRaycastBlock();

    float Alpha() const;           // 0 clear, 1 black
    bool BlocksInput() const;
    bool Busy() const { return activeRoutine_.IsRunning(); }

    void Awake() override;

private:
    engine::Routine FadeTo(float target, float duration, bool autoRelease);
    engine::Routine LoadRoutine(std::string sceneName, float fadeOut, float fadeIn);
    void SetAlpha(float alpha);
    float OutDuration(float requested) const { return requested < 0 ? defaultFadeOut : requested; }
    float InDuration(float requested) const { return requested < 0 ? defaultFadeIn : requested; }

    engine::Ref<engine::ui::Canvas> canvas_;
    engine::Ref<engine::ui::Image> overlay_;
    engine::Ref<engine::ui::CanvasGroup> cg_;
    engine::RoutineHandle activeRoutine_;
};

}  // namespace game
