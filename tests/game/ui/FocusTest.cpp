// Keyboard and gamepad focus: keepers hand the focus between panels, the highlight frame
// follows it, and buttons click and hover with sound. Menus are often shown with the game
// paused, so most of it runs here at time scale 0.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/ui/UI.h"
#include "game/ui/AutoSelectFirstUI.h"
#include "game/ui/CanvasFocusKeeper.h"
#include "game/ui/UIButtonSoundManager.h"
#include "game/ui/UIClickSoundProxy.h"
#include "game/ui/UIFocusBootstrap.h"
#include "game/ui/UISelectionFrameController.h"
#include "tests/support/TestWorld.h"

namespace {

namespace ui = engine::ui;

// Gives each test an event system, an audio system and a stopped game clock, plus helpers that
// find controls and sounds by what the player would notice: the selected name and the playing
// clip.
class Focus : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Has to exist before VoicesOf asks AudioSystem::Current() for its voices.
        engine().GetOrCreateSystem<engine::audio::AudioSystem>();
        events = ui::MakeEventSystem();
        // StepFrames still moves real time on, so anything that slides or cools down in these
        // tests has to run on unscaled time.
        engine::Time::SetTimeScale(0);
    }
    // Places a 300 x 90 button relative to the parent's centre. A larger y is lower on the screen:
    // moving Down goes from a button at -100 to one at 100. The object gets the name too, since
    // Selected() compares object names.
    ui::Button* ButtonAt(engine::SceneObject& parent, const char* name, engine::Vec2 position) {
        ui::Button* b = ui::MakeButton(parent, name);
        b->Object().SetName(name);
        b->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, position, {300, 90});
        return b;
    }
    // Returns an empty string when nothing is selected, so a lost focus shows up as a failed
    // comparison and not as a null access.
    std::string Selected() const {
        const engine::SceneObject* o = events->CurrentSelected();
        return o ? o->Name() : "";
    }
    game::CanvasFocusKeeper* Keeper(ui::Canvas& canvas) { return canvas.Object().AddComponent<game::CanvasFocusKeeper>(); }
    // Counts the voices the system lists at this moment, matched by clip pointer.
    int VoicesOf(const engine::audio::AudioClip* clip) {
        std::vector<engine::audio::AudioSystem::VoiceInfo> voices;
        engine::audio::AudioSystem::Current()->Voices(voices);
        return static_cast<int>(std::count_if(voices.begin(), voices.end(), [clip](const auto& v) { return v.clip == clip; }));
    }

    ui::EventSystem* events = nullptr;
};

TEST_F(Focus, AModalPanelTakesTheFocusFromTheScreenBelowAndGivesItBackWhereItWas) {
    ui::Canvas* screen = ui::MakeCanvas("Screen", 0);
    ButtonAt(screen->Object(), "Play", {0, -100});
    ButtonAt(screen->Object(), "Shop", {0, 100});
    Keeper(*screen);
    ui::Canvas* dialog = ui::MakeCanvas("Dialog", 10);
    ui::Image* panel = ui::MakePanel(dialog->Object(), "Panel");
    ButtonAt(panel->Object(), "Yes", {-200, 0});
    ButtonAt(panel->Object(), "No", {200, 0});
    // Only the panel is hidden, not the canvas. The dialog's keeper is therefore alive from the
    // start, but has no control to offer until the panel shows.
    panel->Object().SetActive(false);
    Keeper(*dialog);

    StepFrames(2);
    EXPECT_EQ(Selected(), "Play") << "the screen's keeper picked its first control";
    events->InjectNavigate(ui::MoveDirection::Down);
    StepFrames(2);
    ASSERT_EQ(Selected(), "Shop");

    panel->Object().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Selected(), "Yes") << "the dialog on the higher canvas holds the focus while it shows";
    events->InjectNavigate(ui::MoveDirection::Right);
    // Two keepers are running, each with usable controls. If the lower one also claimed the focus,
    // the selection would jump back within a few frames, so every one of 30 frames is checked.
    for (int i = 0; i < 30; ++i) {
        StepFrames(1);
        ASSERT_EQ(Selected(), "No") << "no keeper pulls it back, frame " << i;
    }
    events->InjectNavigate(ui::MoveDirection::Left);
    StepFrames(1);
    EXPECT_EQ(Selected(), "Yes") << "navigation inside the dialog still works";

    // Hiding the panel returns the focus to Shop, where the player had moved, and not to Play, the
    // first control. The screen's keeper has to remember the last selection for this.
    panel->Object().SetActive(false);
    StepFrames(1);
    EXPECT_EQ(Selected(), "Shop") << "given back to the control the player left";
}

TEST_F(Focus, APanelWithNothingToPressDropsTheSelectionInsteadOfKeepingAHiddenOne) {
    // Each case makes the selected control unusable in a different way: through its interactable
    // flag, its object or its component.
    struct Case {
        const char* what;
        void (*spoil)(ui::Button&);
    };
    const Case cases[] = {
        {"the control turns non-interactable", [](ui::Button& b) { b.SetInteractable(false); }},
        {"the control is hidden", [](ui::Button& b) { b.Object().SetActive(false); }},
        {"the control is switched off", [](ui::Button& b) { b.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Canvas* canvas = ui::MakeCanvas("Panel");
        ui::Button* only = ButtonAt(canvas->Object(), "Only", {});
        Keeper(*canvas);
        StepFrames(2);
        ASSERT_EQ(Selected(), "Only");
        // It is the only control on the canvas, so the keeper has no replacement and must clear
        // the selection.
        c.spoil(*only);
        StepFrames(2);
        EXPECT_EQ(events->CurrentSelected(), nullptr);
        // Removes this canvas with its keeper and lets a frame pass, so the next case starts
        // without them.
        engine::Destroy(&canvas->Object());
        StepFrames(1);
    }
}

TEST_F(Focus, PlayControlsAreNeverPickedSoTheDashKeyNeverPressesAButton) {
    ui::Canvas* hud = ui::MakeCanvas("Hud", 0);
    ui::Button* pause = ButtonAt(hud->Object(), "Pause", {0, -300});
    // Pause is visible and can be pressed, yet the keeper must pass over it because of this
    // marker. Resume has no marker and is picked within a frame of its panel showing.
    pause->Object().AddComponent<game::NoKeyboardFocus>();
    ui::Image* panel = ui::MakePanel(hud->Object(), "PausePanel");
    ButtonAt(panel->Object(), "Resume", {});
    panel->Object().SetActive(false);
    Keeper(*hud);
    StepFrames(3);
    EXPECT_EQ(events->CurrentSelected(), nullptr) << "nothing to focus while playing";
    panel->Object().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Selected(), "Resume");
}

TEST_F(Focus, TheFrameSitsOnTheSelectedControlFollowsItInRealTimeAndHidesWithoutOne) {
    ui::Canvas* canvas = ui::MakeCanvas("Menu");
    ui::Button* a = ButtonAt(canvas->Object(), "A", {-400, 0});
    ui::Button* b = ButtonAt(canvas->Object(), "B", {400, 0});
    ui::Button* skipped = ButtonAt(canvas->Object(), "Skipped", {0, 300});
    auto* frameController = canvas->Object().AddComponent<game::UISelectionFrameController>();
    // Set before anything is selected, so the last step can show that selecting this button hides
    // the frame.
    frameController->ignoreSelectables.push_back(skipped);
    ASSERT_NE(frameController->Frame(), nullptr);
    auto* frame = frameController->Frame()->GetComponent<ui::RectTransform>();
    auto centre = [](const ui::Rect& r) { return engine::Vec2{r.x + r.w / 2, r.y + r.h / 2}; };

    StepFrames(1);
    EXPECT_FALSE(frameController->Frame()->ActiveSelf()) << "nothing selected, nothing framed";
    events->SetSelected(&a->Object());
    StepFrames(1);
    ASSERT_TRUE(frameController->Frame()->ActiveSelf());
    // 300 + 2 x 8 = 316 wide and 90 + 2 x 8 = 106 high.
    EXPECT_EQ(frame->sizeDelta, (engine::Vec2{316, 106})) << "the control plus 8 units each side";
    // Coming from hidden, the frame lands on the control at once. It slides only when it moves
    // from one framed control to another.
    EXPECT_EQ(centre(frame->WorldRect()), centre(a->GetComponent<ui::RectTransform>()->WorldRect()));

    events->SetSelected(&b->Object());
    StepFrames(1);
    // After a single frame the centre must lie strictly between A and B, which rules out both a
    // jump and standing still. After 60 more frames it has to be within half a unit of B.
    const float firstStep = centre(frame->WorldRect()).x;
    EXPECT_GT(firstStep, centre(a->GetComponent<ui::RectTransform>()->WorldRect()).x) << "slides, with the game paused";
    EXPECT_LT(firstStep, centre(b->GetComponent<ui::RectTransform>()->WorldRect()).x);
    StepFrames(60);
    EXPECT_NEAR(centre(frame->WorldRect()).x, centre(b->GetComponent<ui::RectTransform>()->WorldRect()).x, 0.5f);

    events->SetSelected(&skipped->Object());
    StepFrames(1);
    EXPECT_FALSE(frameController->Frame()->ActiveSelf()) << "an ignored control is never framed";
}

TEST_F(Focus, AFrameWithoutATemplateSaysSoAndDoesNothing) {
    ui::Canvas* canvas = ui::MakeCanvas("Menu");
    ui::Button* a = ButtonAt(canvas->Object(), "A", {});
    engine::SceneObject* holder = Create("FrameHolder");
    // The component is added to an inactive object so that the template can be cleared before it
    // wakes. Added to an active object, it would already have built its frame, as the test above
    // relies on.
    holder->SetActive(false);
    holder->GetTransform().SetParent(&canvas->GetTransform());
    auto* frameController = holder->AddComponent<game::UISelectionFrameController>();
    frameController->frameTemplate = {};
    holder->SetActive(true);
    events->SetSelected(&a->Object());
    StepFrames(2);
    // The controller must report the problem and go on with a null frame, even though a control is
    // selected.
    EXPECT_EQ(frameController->Frame(), nullptr);
    EXPECT_TRUE(log().ContainsSubstring("frame template is missing"));
}

// Hidden and Locked come before First both in order of creation and from top to bottom, so picking
// First shows that unusable controls are skipped.
TEST_F(Focus, AutoSelectPicksTheFirstUsableControlAndPutsTheSelectionBackWhenLost) {
    ui::Canvas* canvas = ui::MakeCanvas("Menu");
    ui::Image* panel = ui::MakePanel(canvas->Object(), "Panel");
    ui::Button* hidden = ButtonAt(panel->Object(), "Hidden", {0, -200});
    hidden->Object().SetActive(false);
    ButtonAt(panel->Object(), "Locked", {0, -100})->SetInteractable(false);
    ButtonAt(panel->Object(), "First", {0, 0});
    ButtonAt(panel->Object(), "Second", {0, 100});
    ui::Button* outside = ButtonAt(canvas->Object(), "Outside", {0, 400});
    // The component is added while the panel is inactive, so showing the panel is what starts the
    // selection.
    panel->Object().SetActive(false);
    panel->Object().AddComponent<game::AutoSelectFirstUI>();

    panel->Object().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Selected(), "First");
    events->SetSelected(nullptr);
    StepFrames(1);
    EXPECT_EQ(Selected(), "First") << "lost, put back";
    // Outside is a usable button on the same canvas but not under the panel, so the selection is
    // put back although it isn't empty.
    events->SetSelected(&outside->Object());
    StepFrames(1);
    EXPECT_EQ(Selected(), "First") << "strayed outside the panel, put back";
}

TEST_F(Focus, TheBootstrapSelectsTheFirstControlAfterAFrame) {
    ui::Canvas* canvas = ui::MakeCanvas("Menu");
    ButtonAt(canvas->Object(), "Start", {});
    canvas->Object().AddComponent<game::UIFocusBootstrap>();
    // Adding the component selects nothing by itself: the choice comes while frames run.
    EXPECT_EQ(events->CurrentSelected(), nullptr);
    StepFrames(2);
    EXPECT_EQ(Selected(), "Start");
}

TEST_F(Focus, ButtonsClickOnceWithinTheCooldownAndAreNeverWiredTwice) {
    auto& sounds = game::UIButtonSoundManager::EnsureExists();
    ui::Canvas* canvas = ui::MakeCanvas("Menu");
    ui::Button* play = ButtonAt(canvas->Object(), "Play", {});
    StepFrames(1);
    // A null clip would make the voice counts below meaningless, so the test stops here without
    // one.
    ASSERT_NE(sounds.clickSound, nullptr);
    // Read after a frame has passed, when the manager has wired the button. Two more wirings must
    // leave the count unchanged, otherwise each press would ask for several sounds.
    const size_t listeners = play->onClick.ListenerCount();
    sounds.WireUpButtonsInScene();
    sounds.WireUpButtonsInScene();
    EXPECT_EQ(play->onClick.ListenerCount(), listeners) << "wiring again replaces, never adds";
    EXPECT_TRUE(play->onClick.HasListenersOf(&sounds));

    play->Press();
    play->Press();  // a double click inside 0.3 real seconds
    EXPECT_EQ(VoicesOf(sounds.clickSound), 1);
    EXPECT_FALSE(sounds.CanPlayClick());
    StepFrames(21);  // 0.35 real seconds; the game is paused, real time still passes
    EXPECT_TRUE(sounds.CanPlayClick());
    // The cooldown running again shows that this press was accepted and not swallowed.
    play->Press();
    EXPECT_FALSE(sounds.CanPlayClick()) << "the third click sounded";

    // A button made at run time gets its sounds too.
    ui::Button* later = ButtonAt(canvas->Object(), "Later", {0, 200});
    // The manager finds the new button by itself within one frame: no wiring call is made here.
    StepFrames(1);
    EXPECT_TRUE(later->onClick.HasListenersOf(&sounds));
    events->SetSelected(&later->Object());
    // Checked without another frame, so the sound has to start during SetSelected itself.
    EXPECT_EQ(VoicesOf(sounds.hoverSound), 1) << "selecting it by keyboard plays the hover sound";
}

TEST_F(Focus, AnotherSoundManagerGoesAndTheFirstSurvivesASceneLoad) {
    auto& first = game::UIButtonSoundManager::EnsureExists();
    // The Ref turns false once its object is destroyed, which shows that the second manager
    // removed its whole object and not only its component.
    engine::Ref<engine::SceneObject> second = Create("Another");
    second->AddComponent<game::UIButtonSoundManager>();
    StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(game::UIButtonSoundManager::Instance(), &first);
    // Persistence is read from the flag on the object: no scene is loaded here.
    EXPECT_TRUE(first.Object().IsPersistent());
}

TEST_F(Focus, AControlThatIsNotAButtonClicksOnATapButNotOnADrag) {
    auto& sounds = game::UIButtonSoundManager::EnsureExists();
    ui::Canvas* canvas = ui::MakeCanvas("Options");
    ui::Toggle* toggle = ui::MakeToggle(canvas->Object(), "Music");
    toggle->GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, {}, {400, 100});
    StepFrames(2);
    // A toggle isn't wired through a button's onClick as above. The manager adds this component to
    // it, and the clicks below sound through it.
    ASSERT_NE(toggle->GetComponent<game::UIClickSoundProxy>(), nullptr) << "given by the manager";
    // Pointer events are injected in screen coordinates, so this uses ScreenRect and not the
    // WorldRect of the frame test.
    const engine::Vec2 at = toggle->GetComponent<ui::RectTransform>()->ScreenRect().Center();

    // Press, move by 60 and release, all with pointer id 1, make one drag. The click that follows
    // at the same spot has no movement, so it is the one that sounds.
    events->InjectPointerDown(at, 1);
    events->InjectPointerMove(at + engine::Vec2{60, 0}, 1);
    events->InjectPointerUp(at + engine::Vec2{60, 0}, 1);
    StepFrames(1);
    EXPECT_EQ(VoicesOf(sounds.clickSound), 0) << "a drag is no click";
    events->InjectClick(at, 1);
    StepFrames(1);
    EXPECT_EQ(VoicesOf(sounds.clickSound), 1);
}

}  // namespace
