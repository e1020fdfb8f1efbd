// The game played with a keyboard and a gamepad alone: synthesized key and controller events,
// delivered as the window delivers them, take the player from the main menu through its
// options and back, the comic, the map, a level, a level-up pick, the pause menu and its confirmation,
// and back to play. Whenever a panel is open something on it is selected and framed.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/frontend/ComicIntroController.h"
#include "game/frontend/MainMenu.h"
#include "game/player/KestroJoystick.h"
#include "game/player/PlayerMovement.h"
#include "game/skills/DashSkill.h"
#include "game/levels/PauseMenu.h"
#include "game/levels/ScreenFader.h"
#include "game/skills/LevelUpMenu.h"
#include "game/ui/UISelectionFrameController.h"
#include "tests/support/TestWorld.h"

namespace {

class KeyboardGamepadScenario : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine().GetOrCreateSystem<engine::input::InputSystem>();
        InstallGame();
    }
    // One event to both listeners of the window: the game's input actions and the UI.
    void Deliver(const SDL_Event& e) {
        engine::input::InputSystem::Current()->HandleSdlEvent(e);
        engine::ui::UiSystem::Get().HandleSdlEvent(e);
    }
    void Key(SDL_Keycode sym, SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = code;
        Deliver(e);
        StepFrames(1);
        e.type = SDL_KEYUP;
        Deliver(e);
        StepFrames(1);
    }
    void Pad(SDL_GameControllerButton button) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.which = 3;
        e.cbutton.button = static_cast<Uint8>(button);
        Deliver(e);
        StepFrames(1);
        e.type = SDL_CONTROLLERBUTTONUP;
        Deliver(e);
        StepFrames(1);
    }
    // A finger as a phone reports it: an id and a position in fractions of the screen.
    void Finger(Uint32 type, SDL_FingerID id, engine::Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = at.x;
        e.tfinger.y = at.y;
        Deliver(e);
    }
    engine::Vec2 FractionOf(engine::SceneObject& control) {
        const engine::ui::Rect r = control.GetComponent<engine::ui::RectTransform>()->ScreenRect();
        const engine::Vec2 screen = engine::ui::UiSystem::Get().ScreenSize();
        return {r.Center().x / screen.x, r.Center().y / screen.y};
    }
    bool On(const char* scene) { return engine().Scenes().ActiveSceneName() == scene; }
    engine::SceneObject* Selected() const { return engine::ui::EventSystem::Current()->CurrentSelected(); }
    std::string Focused() const {
        const engine::SceneObject* o = Selected();
        return o ? o->Name() : "";
    }
    // The frame of the canvas that holds the selection sits on it.
    bool Framed() const {
        engine::SceneObject* s = Selected();
        if (!s) return false;
        auto* canvas = s->GetComponent<engine::ui::RectTransform>()->RootCanvas();
        auto* frame = canvas ? canvas->GetComponent<game::UISelectionFrameController>() : nullptr;
        return frame && frame->Target() && &frame->Target()->Object() == s && frame->Frame()->ActiveInHierarchy();
    }
    // Steps while a menu shows, failing on any frame with nothing selected.
    void HoldFocusFor(int frames) {
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            ASSERT_NE(Selected(), nullptr) << "focus lost on frame " << i;
        }
    }
    // Steps until the condition holds (at most maxFrames), failing on any frame with nothing
    // selected on the way.
    template <typename Pred>
    bool HoldFocusUntil(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames && !pred(); ++i) {
            StepFrames(1);
            if (!Selected()) {
                ADD_FAILURE() << "focus lost on frame " << i;
                return false;
            }
        }
        return pred();
    }
    bool CurtainUp() {
        auto* fader = game::ScreenFader::Instance();
        return !fader || !fader->BlocksInput();
    }
};

TEST_F(KeyboardGamepadScenario, MenuOptionsComicMapLevelLevelUpPauseAndBackWithoutEverLosingFocus) {
    ASSERT_TRUE(engine().Scenes().LoadSceneImmediately("MainMenu"));
    HoldFocusFor(5);
    EXPECT_TRUE(Framed()) << Focused();
    engine::SceneObject* first = Selected();
    Key(SDLK_DOWN, SDL_SCANCODE_DOWN);
    EXPECT_NE(Selected(), first) << "the arrows move through the menu";
    EXPECT_TRUE(Framed());
    Pad(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(Selected(), first) << "and so does the D-pad";

    // Options: down to its button and Enter. The music slider takes the focus with its handle
    // grown, the D-pad's left lowers the music, the arrows walk the rows down to Back, and Back
    // gives the focus to the Options button again.
    auto* mainMenu = engine::FindObjectOfType<game::MainMenu>();
    ASSERT_NE(mainMenu, nullptr);
    for (int i = 0; i < 4 && Selected() != mainMenu->focusAfterOptions.Get(); ++i) Key(SDLK_DOWN, SDL_SCANCODE_DOWN);
    ASSERT_EQ(Selected(), mainMenu->focusAfterOptions.Get());
    Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ASSERT_TRUE(HoldFocusUntil([&] { return mainMenu->OptionsOpen(); }, 120));
    HoldFocusFor(30);  // the panel fades in
    engine::ui::Slider* music = mainMenu->musicSlider.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(Selected(), &music->Object());
    EXPECT_TRUE(Framed());
    EXPECT_FLOAT_EQ(music->handleRect->GetTransform().LocalScale().x, 1.25f) << "the focused slider's handle stands out";
    const float loud = music->Value();
    Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_LT(music->Value(), loud) << "left and right change the focused slider";
    EXPECT_EQ(Selected(), &music->Object());
    for (int i = 0; i < 8 && Focused() != "Button"; ++i) {
        Key(SDLK_DOWN, SDL_SCANCODE_DOWN);
        HoldFocusFor(2);
        EXPECT_TRUE(Framed()) << Focused();
    }
    ASSERT_EQ(Focused(), "Button") << "Back, the panel's only button";
    ASSERT_TRUE(Selected()->GetTransform().IsChildOf(mainMenu->optionsPanel->GetTransform())) << "the arrows stay in the panel";
    HoldFocusFor(10);
    EXPECT_FLOAT_EQ(music->handleRect->GetTransform().LocalScale().x, 1) << "left behind, the handle is back to size";
    Pad(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(HoldFocusUntil([&] { return !mainMenu->OptionsOpen(); }, 120));
    HoldFocusFor(30);
    EXPECT_EQ(Selected(), mainMenu->focusAfterOptions.Get()) << "back on the button that opened the options";
    EXPECT_TRUE(Framed());
    for (int i = 0; i < 4 && Selected() != first; ++i) Key(SDLK_UP, SDL_SCANCODE_UP);
    ASSERT_EQ(Selected(), first);
    Key(SDLK_RETURN, SDL_SCANCODE_RETURN);

    // A first story run opens with the comic: Next is focused, and Enter and A turn its pages.
    ASSERT_TRUE(StepUntil([&] { return On("IntroComic") && CurtainUp(); }, 300));
    HoldFocusFor(3);
    EXPECT_TRUE(Framed()) << Focused();
    auto* comic = engine::FindObjectOfType<game::ComicIntroController>();
    ASSERT_NE(comic, nullptr);
    for (int page = 1; page < comic->PageCount(); ++page) {
        if (page % 2) Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
        else Pad(SDL_CONTROLLER_BUTTON_A);
        ASSERT_TRUE(StepUntil([&] { return !comic->isFading; }, 120));
        EXPECT_EQ(comic->index, page) << "one press turns one page";
        ASSERT_NE(Selected(), nullptr) << "focus lost on page " << page;
    }
    Pad(SDL_CONTROLLER_BUTTON_A);

    ASSERT_TRUE(StepUntil([&] { return On("StoryMap") && CurtainUp(); }, 300));
    HoldFocusFor(3);
    EXPECT_EQ(Focused(), "Level1Button");
    EXPECT_TRUE(Framed());
    Pad(SDL_CONTROLLER_BUTTON_A);

    ASSERT_TRUE(StepUntil([&] { return On("Level1"); }, 300));
    HoldFocusFor(3);
    EXPECT_EQ(Focused(), "CloseButton") << "Level1's hint opens over the field with its close button focused";
    EXPECT_TRUE(Framed());
    Pad(SDL_CONTROLLER_BUTTON_A);
    StepFrames(5);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "playing";
    EXPECT_EQ(Selected(), nullptr) << "during play nothing is focused: the south button and Space dash";

    // A level-up: the offer's first card is focused; the D-pad moves along it and A picks.
    game::GameManager::Instance()->CollectCrystal(1000);
    ASSERT_TRUE(StepUntil([] { return engine::Time::timeScale() == 0; }, 120)) << "the level-up panel paused the game";
    HoldFocusFor(5);
    auto* menu = engine::FindObjectOfType<game::LevelUpMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->Buttons().empty());
    EXPECT_EQ(Selected(), menu->Buttons().front().Get());
    EXPECT_TRUE(Framed());
    Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    if (menu->Buttons().size() > 1) {
        EXPECT_EQ(Selected(), menu->Buttons()[1].Get());
    }
    Pad(SDL_CONTROLLER_BUTTON_A);
    // Further level-ups from the same crystals open the panel again; each is answered.
    for (int picks = 0; picks < 50 && engine::Time::timeScale() == 0; ++picks) {
        HoldFocusFor(2);
        Pad(SDL_CONTROLLER_BUTTON_A);
        StepFrames(2);
    }
    ASSERT_EQ(engine::Time::timeScale(), 1);
    StepFrames(3);
    EXPECT_EQ(Selected(), nullptr) << "back in play, the picked card does not keep the focus";

    // Pause by Escape; down to Main Menu, its confirmation answered No, and Resume.
    auto* pause = engine::FindObjectOfType<game::PauseMenu>();
    ASSERT_NE(pause, nullptr);
    Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(pause->PanelShown());
    HoldFocusFor(3);
    EXPECT_EQ(Focused(), "ResumeButton");
    EXPECT_TRUE(Framed());
    Key(SDLK_DOWN, SDL_SCANCODE_DOWN);
    Key(SDLK_DOWN, SDL_SCANCODE_DOWN);
    EXPECT_EQ(Focused(), "MenuButton");
    Key(SDLK_DOWN, SDL_SCANCODE_DOWN);
    EXPECT_EQ(Focused(), "MenuButton") << "the arrows never leave the panel (the pause button is not reachable)";
    Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ASSERT_TRUE(pause->DialogShown());
    HoldFocusFor(3);
    EXPECT_EQ(Focused(), "NoButton") << "the safe answer first";
    EXPECT_TRUE(Framed());
    Pad(SDL_CONTROLLER_BUTTON_A);
    ASSERT_FALSE(pause->DialogShown());
    ASSERT_TRUE(pause->PanelShown());
    HoldFocusFor(3);
    EXPECT_TRUE(Framed());
    for (int i = 0; i < 4 && Focused() != "ResumeButton"; ++i) Pad(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(Focused(), "ResumeButton");
    Pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(pause->PanelShown());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    StepFrames(3);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_TRUE(On("Level1"));
}

TEST_F(KeyboardGamepadScenario, TwoFingersSteerAndDashAtOnceAndAFingerTapClosesTheHint) {
    ASSERT_TRUE(engine().Scenes().LoadSceneImmediately("Level1"));
    StepFrames(3);
    engine::SceneObject* close = Selected();
    ASSERT_NE(close, nullptr);
    ASSERT_EQ(close->Name(), "CloseButton");
    Finger(SDL_FINGERDOWN, 7, FractionOf(*close));
    StepFrames(1);
    Finger(SDL_FINGERUP, 7, FractionOf(*close));
    StepFrames(2);
    ASSERT_EQ(engine::Time::timeScale(), 1) << "a tap closed the hint";

    auto* move = engine::FindObjectOfType<game::PlayerMovement>();
    ASSERT_NE(move, nullptr);
    auto* store = game::PlayerStatsSingleton::Instance();
    store->dashSkill()->ApplyEffect();  // the dash taken
    move->UpdateDashButtonState();
    ASSERT_NE(move->dashButton.Get(), nullptr);

    // The left thumb lands on the field and pushes right; the right thumb taps the dash button.
    Finger(SDL_FINGERDOWN, 1, {0.25f, 0.7f});
    StepFrames(1);
    Finger(SDL_FINGERMOTION, 1, {0.32f, 0.7f});
    StepFrames(3);
    EXPECT_GT(move->moveDirection.x, 0.9f) << "steering";
    const engine::Vec2 dash = FractionOf(move->dashButton->Object());
    Finger(SDL_FINGERDOWN, 2, dash);
    StepFrames(1);
    Finger(SDL_FINGERUP, 2, dash);
    StepFrames(1);
    EXPECT_TRUE(move->isDashing) << "dashing while the other thumb still steers";
    EXPECT_GT(move->moveDirection.x, 0.9f);
    Finger(SDL_FINGERUP, 1, {0.32f, 0.7f});
    StepFrames(30);  // past the dash
    EXPECT_EQ(move->joystick->Joystick().Direction(), (engine::Vec2{0, 0})) << "the lifted thumb lets go of the stick";
    EXPECT_EQ(move->moveDirection, (engine::Vec2{0, 0}));
}

}  // namespace
