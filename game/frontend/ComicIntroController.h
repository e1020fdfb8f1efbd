#pragma once
// The comic shown before the first story run: full-screen pages turned by the Next and Back
// buttons, a tap on the page, Space/Enter (Backspace/Escape back), the gamepad's south button
// or right shoulder (west, east or left shoulder back) and horizontal swipes. Pages cross-fade;
// on the last page the Next button reads "Start" and pulses (on real time, so a paused clock
// does not freeze it); Next there opens the story map through the fader.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class LocalizedText;
}
namespace engine::input {
struct PointerEvent;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class UiSprite;
}  // namespace engine::ui

namespace game {

class ComicIntroController : public engine::Component {
public:
    static constexpr float swipeMinDist = 60;  // screen pixels of horizontal travel

    std::vector<std::shared_ptr<engine::ui::UiSprite>> pages;
    std::vector<std::string> pageTextEntries;  // one caption entry per page (optional)
    engine::Ref<engine::ui::Image> pageImage;
    engine::Ref<engine::LocalizedText> pageCaption;  // optional
    engine::Ref<engine::ui::Button> backButton, nextButton;
    engine::Ref<engine::LocalizedText> nextLabel;   // optional; else nextText with the fixed captions
    engine::Ref<engine::ui::Text> nextText;
    std::string nextTextDefault = "Next", nextTextFinal = "Start";
    engine::Ref<engine::ui::RectTransform> pulseTarget;  // the next button's rect unless set
    float pulseScale = 1.08f;
    float pulseHalfDuration = 0.3f;  // real seconds
    std::string nextSceneName = "StoryMap";
    float fadeDuration = 0.25f;  // game seconds, each half of a cross-fade
    bool allowMouseTapToNext = true, clickOnlyOnImage = true, allowKeyboard = true, allowGamepad = true,
         allowSwipe = true, allowBackHotkeys = true;
    std::string tableName = "UI_Texts";
    std::string nextEntryKey = "Comic_Next", startEntryKey = "Comic_Start";
    int index = 0;
    bool isFading = false;

    void OnBackPressed();
    void OnNextPressed();
    void TryNextOrStart();
    void CompleteAndGoNext();
    void SetPageInstant(int i);
    void UpdateButtonsUI();
    bool IsPulsing() const { return pulse_.IsRunning(); }
    bool Completed() const { return completed_; }
    int PageCount() const { return static_cast<int>(pages.size()); }

    // +1 (next) for a leftward swipe, -1 (back) for a rightward one, 0 when the travel is not a
    // swipe: at most swipeMinDist across, or no more across than up or down.
    static int SwipeStep(engine::Vec2 start, engine::Vec2 end);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine FadeTo(int i);
    engine::Routine Pulse();
    void StartNextPulse();
    void StopNextPulse();
    void OnPointer(const engine::input::PointerEvent& e);
    bool OnPageImage(engine::Vec2 screenPoint) const;
    engine::ui::CanvasGroup* PageGroup();
    void ShowPage(int i);
    engine::RoutineHandle pulse_;
    engine::Connection pointer_;
    engine::Vec2 swipeStart_{};
    bool swipeActive_ = false;
    bool completed_ = false;
    unsigned padPrevious_ = 0;  // the gamepad buttons held last frame
};

}  // namespace game
