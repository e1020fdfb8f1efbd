// Input actions fed with synthetic keyboard, gamepad and joystick events.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine::input;
using engine::Vec2;

// Checks how key, stick, button and SDL events become started, performed and cancelled signals and
// readable values. The main fixture loads one action set, enables its map and writes each signal
// of three actions to a shared text journal. A typical test injects device state, steps a frame so
// that the actions are evaluated, then reads the action or takes the journal and compares it with
// an exact list. Injected state persists between frames, so a test has to release what it pressed
// before it starts another case. Further tests cover parsing of action descriptions, lifetimes
// around the engine, and handlers that change actions or create systems while signals are being
// raised.
std::string Format(Vec2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.3f,%.3f)", double(v.x), double(v.y));
    return buf;
}

class InputActionsTest : public testing_support::TestWorld {
protected:
    // Connects the journal before enabling the map, so no signal raised from then on is missed.
    // The fatal assertions come before the loop because it dereferences all three pointers.
    void SetUp() override {
        TestWorld::SetUp();
        controls = InputActions::Load("input/PlayerControls.json");
        ASSERT_NE(controls, nullptr);
        move = controls->FindAction("Move/Input");
        dash = controls->FindAction("Move/Dash");
        pause = controls->FindAction("Move/Pause");
        ASSERT_TRUE(move && dash && pause);
        for (InputAction* a : {move, dash, pause}) {
            connections.push_back(a->started.Connect([this](InputAction& x) { journal.push_back(x.Name() + " started"); }));
            connections.push_back(a->performed.Connect([this](InputAction& x) {
                // Only vector actions get their value written, so a button line is just "Dash
                // performed" while a move line reads "Input performed (1.000,0.000)".
                journal.push_back(x.Name() + " performed" + (x.GetValueType() == InputAction::ValueType::Vector2 ? " " + Format(x.ReadValue<Vec2>()) : ""));
            }));
            connections.push_back(a->cancelled.Connect([this](InputAction& x) { journal.push_back(x.Name() + " cancelled"); }));
        }
        controls->FindMap("Move")->Enable();
    }
    // Drops the handlers, which capture this fixture, before the actions they listen to, and the
    // actions before the base class tears down its world.
    void TearDown() override {
        connections.clear();
        controls.reset();
        TestWorld::TearDown();
    }
    InputSystem& input() { return engine().GetOrCreateSystem<InputSystem>(); }
    // Sets several keys to the same state without stepping, so the next frame sees them as one
    // change.
    void Keys(std::initializer_list<const char*> names, bool down) {
        for (const char* n : names) input().InjectKey(n, down);
    }
    // Returns the journal and leaves it empty, so each comparison covers just the signals raised
    // since the previous call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::unique_ptr<InputActions> controls;
    // Borrowed from controls, which owns the actions; they dangle once controls is reset.
    InputAction *move = nullptr, *dash = nullptr, *pause = nullptr;
    std::vector<engine::Connection> connections;
    std::vector<std::string> journal;
};

TEST_F(InputActionsTest, PlayerControlsDescribesTheMoveMap) {
    ASSERT_EQ(controls->Maps().size(), 1u);
    const InputActionMap& map = *controls->Maps()[0];
    EXPECT_EQ(map.Name(), "Move");
    ASSERT_EQ(map.Actions().size(), 3u);
    // Compares addresses, so this checks both the order of the actions and that FindAction returns
    // the set's own objects.
    EXPECT_EQ(map.Actions()[0].get(), move);
    EXPECT_EQ(map.Actions()[1].get(), dash);
    EXPECT_EQ(map.Actions()[2].get(), pause);
    EXPECT_EQ(move->GetType(), InputAction::Type::Value);
    EXPECT_EQ(move->GetValueType(), InputAction::ValueType::Vector2);
    EXPECT_EQ(dash->GetType(), InputAction::Type::Button);
    EXPECT_EQ(pause->GetType(), InputAction::Type::Button);

    auto paths = [](const InputAction& a) {
        std::vector<std::string> out;
        for (const InputBinding& b : a.Bindings()) out.push_back(b.path);
        return out;
    };
    // A composite has no device path of its own; its path holds the composite's kind, here
    // "2DVector", and the keys are in its parts.
    EXPECT_EQ(paths(*move), (std::vector<std::string>{"<Joystick>/stick", "2DVector", "<Gamepad>/leftStick"}));
    EXPECT_EQ(paths(*dash), (std::vector<std::string>{"<Keyboard>/space", "<Gamepad>/buttonSouth"}));
    EXPECT_EQ(paths(*pause), (std::vector<std::string>{"<Keyboard>/escape", "<Gamepad>/start"}));
    const InputBinding& composite = move->Bindings()[1];
    ASSERT_TRUE(composite.isComposite);
    using Part = std::pair<std::string, std::string>;
    // A part name may occur more than once, one entry per key, so the parts are an ordered list of
    // pairs and not a map.
    EXPECT_EQ(composite.parts, (std::vector<Part>{{"up", "<Keyboard>/upArrow"}, {"up", "<Keyboard>/w"},
                                                  {"down", "<Keyboard>/downArrow"}, {"down", "<Keyboard>/s"},
                                                  {"left", "<Keyboard>/leftArrow"}, {"left", "<Keyboard>/a"},
                                                  {"right", "<Keyboard>/rightArrow"}, {"right", "<Keyboard>/d"}}));
    // A skipped binding leaves a log entry, so an empty log shows that every control path in the
    // file was recognised.
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(InputActionsTest, ArrowsAndWasdGiveUnitDirections) {
    // Two perpendicular keys add up to (1,1), of length 1.414; scaled to length 1, each component
    // is about 0.707.
    const float d = std::sqrt(0.5f);
    struct Case {
        std::initializer_list<const char*> keys;
        Vec2 expected;
    };
    const Case cases[] = {
        {{"upArrow"}, {0, 1}},        {{"w"}, {0, 1}},
        {{"downArrow"}, {0, -1}},     {{"a"}, {-1, 0}},
        {{"rightArrow"}, {1, 0}},     {{"d"}, {1, 0}},
        {{"upArrow", "rightArrow"}, {d, d}},
        {{"s", "a"}, {-d, -d}},
        {{"w", "rightArrow"}, {d, d}},             // arrows and WASD share one composite
        {{"upArrow", "w"}, {0, 1}},                // two keys of one part are not faster
        {{"leftArrow", "rightArrow"}, {0, 0}},     // opposite keys cancel
        {{"upArrow", "downArrow", "a"}, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format(c.expected));
        Keys(c.keys, true);
        StepFrames(1);
        const Vec2 v = move->ReadValue<Vec2>();
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
        // With opposite keys the action counts as not pressed although both keys are down: the
        // combined value decides, not the keys.
        EXPECT_EQ(move->IsPressed(), c.expected != Vec2{});
        // Without this release the keys would stay down and add to the next case.
        Keys(c.keys, false);
        StepFrames(1);
        EXPECT_EQ(move->ReadValue<Vec2>(), Vec2{});
    }
}

TEST_F(InputActionsTest, ValueActionPerformsOnEveryChangeAndCancelsAtZero) {
    input().InjectKey("rightArrow", true);
    StepFrames(1);
    input().InjectKey("upArrow", true);
    StepFrames(1);
    StepFrames(1);  // no change, nothing raised
    // Up is still held, so the value moves from (0.707,0.707) to (0,1). That is another change and
    // performs again.
    input().InjectKey("rightArrow", false);
    StepFrames(1);
    EXPECT_TRUE(move->WasPerformedThisFrame());
    // The last key goes up and the value returns to zero, which raises cancelled in place of a
    // performed with (0,0).
    input().InjectKey("upArrow", false);
    StepFrames(1);
    EXPECT_FALSE(move->WasPerformedThisFrame());
    EXPECT_TRUE(move->WasReleasedThisFrame());
    // Four frames change the value and one does not. Started comes once, before the first
    // performed, and the journal shows the action's short name without its map.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Input started", "Input performed (1.000,0.000)",
                                                "Input performed (0.707,0.707)", "Input performed (0.000,1.000)",
                                                "Input cancelled"}));
}

TEST_F(InputActionsTest, ButtonsPerformOnPressEvenWhenReleasedInTheSameFrame) {
    input().InjectKey("space", true);
    StepFrames(1);
    EXPECT_TRUE(dash->IsPressed());
    EXPECT_TRUE(dash->WasPerformedThisFrame());
    StepFrames(2);  // held: no repeat
    EXPECT_FALSE(dash->WasPerformedThisFrame());
    // The pad button goes down in the same frame as the key goes up, so the action never sees a
    // moment with no control held: no cancel and no second press.
    input().InjectGamepadButton(1, GamepadButton::South, true);  // a second control of a held button
    input().InjectKey("space", false);
    StepFrames(1);
    EXPECT_TRUE(dash->IsPressed());
    input().InjectGamepadButton(1, GamepadButton::South, false);
    StepFrames(1);
    EXPECT_FALSE(dash->IsPressed());
    // One press and one release in total, although two controls took turns holding the button.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Dash started", "Dash performed", "Dash cancelled"}));

    // A tap shorter than a frame.
    input().InjectKey("escape", true);
    // Both events arrive before the step, so the key is already up when the action is evaluated.
    // The press has to be remembered, or the tap would be lost.
    input().InjectKey("escape", false);
    StepFrames(1);
    EXPECT_TRUE(pause->WasPerformedThisFrame());
    EXPECT_FALSE(pause->IsPressed());
    // All three signals come within one frame, which is why the action was performed in that frame
    // and yet is not pressed after it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Pause started", "Pause performed", "Pause cancelled"}));
    input().InjectGamepadButton(1, GamepadButton::Start, true);
    StepFrames(1);
    EXPECT_TRUE(pause->IsPressed());
}

// The dead zone applies to the length of the stick vector, not to each axis: (0.13,-0.13) has
// length 0.184 and reads zero. (0.6,0.8) has length 1 and passes unchanged, while (1,1) has length
// 1.414 and is scaled back to 0.707 on each axis.
TEST_F(InputActionsTest, GamepadStickHasARadialDeadZone) {
    struct Case {
        Vec2 raw;
        Vec2 expected;
    };
    const Case cases[] = {
        {{0.1f, 0.1f}, {0, 0}},       // resting drift
        {{0.19f, 0}, {0, 0}},
        {{0.13f, -0.13f}, {0, 0}},    // a diagonal inside the circle
        {{0, 0.575f}, {0, 0.5f}},     // rescaled: the edge of the dead zone reads 0
        {{-1, 0}, {-1, 0}},
        {{0.6f, 0.8f}, {0.6f, 0.8f}},
        {{1, 1}, {std::sqrt(0.5f), std::sqrt(0.5f)}},  // never longer than 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format(c.raw));
        // The axes arrive as two separate events; stepping only after both makes the action see
        // the finished vector, not a half-updated one.
        input().InjectGamepadAxis(3, GamepadAxis::LeftX, c.raw.x);
        input().InjectGamepadAxis(3, GamepadAxis::LeftY, c.raw.y);
        StepFrames(1);
        const Vec2 v = move->ReadValue<Vec2>();
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
        if (c.expected == Vec2{}) {
            EXPECT_FALSE(move->IsPressed());
        }
        // Centres the stick so that each case starts from rest.
        input().InjectGamepadAxis(3, GamepadAxis::LeftX, 0);
        input().InjectGamepadAxis(3, GamepadAxis::LeftY, 0);
        StepFrames(1);
    }
    // Drift alone never performs.
    for (const std::string& line : Take()) EXPECT_EQ(line.find("(0.000,0.000)"), std::string::npos) << line;
}

// SDL reports a stick pushed up as negative y, while the actions use positive y for up, so the raw
// -32767 must read as +1.
TEST_F(InputActionsTest, SdlControllerEventsAreTranslatedWithYUp) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 9;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    e.caxis.value = -32767;  // pushed away from the player
    input().HandleSdlEvent(e);
    StepFrames(1);
    // No device-added event was sent; the axis event alone is enough for the pad to count as
    // connected.
    EXPECT_TRUE(input().IsGamepadConnected(9));
    EXPECT_NEAR(move->ReadValue<Vec2>().y, 1, 1e-4f);

    // SDL_Event is a union, so it is cleared before being filled as another event type; otherwise
    // bytes of the axis event would remain.
    e = {};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = 9;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    input().HandleSdlEvent(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    input().HandleSdlEvent(e);
    // Sends the same event again with only the repeat flag set; the journal below must still show
    // a single Pause press.
    e.key.repeat = 1;  // key repeat is not a new press
    input().HandleSdlEvent(e);
    StepFrames(1);
    EXPECT_TRUE(dash->IsPressed());
    EXPECT_TRUE(pause->IsPressed());

    // Unplugging the pad lets go of everything it held.
    e = {};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = 9;
    input().HandleSdlEvent(e);
    StepFrames(1);
    EXPECT_FALSE(input().IsGamepadConnected(9));
    EXPECT_FALSE(dash->IsPressed());
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2{});
    // Pause has no cancelled line because the keyboard's Escape holds it, and removing the pad
    // releases only the pad's controls.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Input started", "Input performed (0.000,1.000)", "Dash started",
                                                "Dash performed", "Pause started", "Pause performed", "Input cancelled",
                                                "Dash cancelled"}));
}

// Bindings of one action compete by magnitude and are not summed: the full key press gives exactly
// (1,0), with nothing taken off by the pad pulling left.
TEST_F(InputActionsTest, TheStrongestBindingWins) {
    input().InjectKey("rightArrow", true);
    input().InjectGamepadAxis(0, GamepadAxis::LeftX, -0.5f);
    StepFrames(1);
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2(1, 0));
    input().InjectKey("rightArrow", false);
    // A raw 0.95 already reads as full deflection, so the joystick gives length 1 against the
    // weaker pad, which is still held at -0.5.
    input().InjectJoystickStick(0, {0, -0.95f});
    StepFrames(1);
    EXPECT_NEAR(move->ReadValue<Vec2>().y, -1, 1e-4f);  // the joystick outweighs the half-pushed pad
}

TEST_F(InputActionsTest, DisabledMapsAndActionsAreSilent) {
    input().InjectKey("upArrow", true);
    StepFrames(1);
    Take();
    controls->FindMap("Move")->Disable();
    EXPECT_FALSE(controls->FindMap("Move")->Enabled());
    // No frame was stepped since the Take above, so the cancel was raised inside Disable itself.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Input cancelled"}));  // disabling lets go at once
    // The up arrow is still down from before, so together with these two keys three are held when
    // the map is enabled again.
    input().InjectKey("space", true);
    input().InjectKey("rightArrow", true);
    StepFrames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2{});
    EXPECT_FALSE(dash->IsPressed());

    // Enabled again with keys held: the value is picked up, the held button waits for a new press.
    controls->FindMap("Move")->Enable();
    StepFrames(1);
    // Up and right are both held, which gives the diagonal. The held space bar raises nothing, so
    // enabling a map cannot trigger a button by itself.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Input started", "Input performed (0.707,0.707)"}));
    EXPECT_FALSE(dash->IsPressed());
    // A release followed by a press within one frame counts as a new press, even though the key is
    // down at both ends of the frame.
    input().InjectKey("space", false);
    input().InjectKey("space", true);
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Dash started", "Dash performed"}));

    // One action alone.
    dash->Disable();
    // Disabling an action leaves its map enabled, so the other actions go on working.
    EXPECT_TRUE(controls->FindMap("Move")->Enabled());
    input().InjectKey("space", false);
    input().InjectKey("space", true);
    input().InjectKey("rightArrow", false);
    StepFrames(1);
    // Dash is cancelled by its own Disable, before the step, so it comes first. The new space
    // press adds nothing, and releasing right leaves only up, hence (0,1).
    EXPECT_EQ(Take(), (std::vector<std::string>{"Dash cancelled", "Input performed (0.000,1.000)"}));
}

TEST_F(InputActionsTest, HandlersMayDisableActionsWhileTheyAreRaised) {
    // Connected after the journal's handler, so "performed" is written before this one disables
    // the set and causes the nested "cancelled".
    engine::Connection stopper = move->performed.Connect([this](InputAction&) { controls->Disable(); });
    input().InjectKey("w", true);
    input().InjectKey("space", true);
    StepFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Input started", "Input performed (0.000,1.000)", "Input cancelled"}));
    // Space went down in the same frame, but the set was disabled before dash had its turn, so
    // dash raised nothing at all.
    EXPECT_FALSE(dash->IsPressed());
}

TEST_F(InputActionsTest, FocusChangesAreReportedOnce) {
    std::vector<bool> seen;
    engine::Connection c = input().onFocusChanged.Connect([&](bool focused) { seen.push_back(focused); });
    // Only a change of state is reported: the second false is dropped, and three calls give two
    // reports.
    input().InjectFocus(false);
    input().InjectFocus(false);
    input().InjectFocus(true);
    StepFrames(1);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(input().HasFocus());
}

TEST_F(InputActionsTest, ActionSetsOutliveOrPredeceaseTheEngine) {
    auto extra = InputActions::Load("input/PlayerControls.json");
    extra->Enable();
    // The set is destroyed while still enabled. The key press and step that follow would reach its
    // dead actions if the input system still listed them.
    extra.reset();  // unregisters
    input().InjectKey("w", true);
    StepFrames(1);
    DropEngine();  // the engine goes first: the set must not reach into its input system
    controls->Disable();
    // The fixture's connections now outlive the signals they came from, and TearDown clears them
    // afterwards, so a connection must cope with its signal being gone.
    controls.reset();
}

class InputDescriptionTest : public testing_support::TestWorld {};

TEST_F(InputDescriptionTest, BadBindingsAreSkippedAndBadFilesRefused) {
    std::string error;
    // Malformed bindings do not fail the whole set. Of Go's three bindings only Enter survives:
    // the unknown key and the unknown composite are each skipped with a log message.
    auto set = InputActions::FromJson(R"({"maps":[{"name":"M","actions":[
        {"name":"Go","type":"button","bindings":[{"path":"<Keyboard>/noSuchKey"},{"path":"<Keyboard>/enter"},
                                                  {"composite":"3DVector","parts":{"up":"<Keyboard>/w"}}]},
        {"name":"Steer","type":"value","valueType":"Axis","bindings":[
            {"composite":"1DAxis","parts":{"negative":"<Keyboard>/q","positive":["<Keyboard>/e","<Gamepad>/rightTrigger"]}}]}]}]})",
                                      error);
    ASSERT_NE(set, nullptr) << error;
    InputAction* go = set->FindAction("Go");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->Bindings().size(), 1u);
    EXPECT_EQ(log().Count("Input action 'M/Go': skipped a binding (unknown control '<Keyboard>/noSuchKey')"), 1);
    EXPECT_TRUE(log().ContainsSubstring("unknown composite '3DVector'"));

    // Looks the action up as map/action, where Go above was found by its bare name; both forms
    // work.
    InputAction* steer = set->FindAction("M/Steer");
    set->Enable();
    auto& input = engine().GetOrCreateSystem<InputSystem>();
    input.InjectKey("q", true);
    StepFrames(1);
    EXPECT_FLOAT_EQ(steer->ReadValue<float>(), -1);
    input.InjectGamepadAxis(0, GamepadAxis::RightTrigger, 0.25f);
    StepFrames(1);
    // An axis composite adds its two sides: q gives -1 and the trigger at 0.25 gives +0.25, so the
    // sum is -0.75.
    EXPECT_FLOAT_EQ(steer->ReadValue<float>(), -0.75f);

    // Structural errors refuse the whole description, unlike a bad binding: a root that is not an
    // object, maps that is not a list, a map without a name, an unknown action type.
    for (const char* text : {"", "[1,2]", "{\"maps\": 3}", "{\"maps\":[{\"actions\":[]}]}",
                             "{\"maps\":[{\"name\":\"M\",\"actions\":[{\"name\":\"A\",\"type\":\"trigger\"}]}]}"}) {
        EXPECT_EQ(InputActions::FromJson(text, error), nullptr) << text;
        EXPECT_FALSE(error.empty());
    }
    // Load has no error parameter, so a missing file gives null and the reason goes to the log.
    EXPECT_EQ(InputActions::Load("input/Missing.json"), nullptr);
    EXPECT_TRUE(log().ContainsSubstring("Could not read the input actions"));
}

}  // namespace

namespace {

// Counts how often the engine runs it, which shows whether a system is skipped or run twice when
// the list of systems grows in mid-frame.
struct FrameCounter : engine::EngineSystem {
    int frames = 0;
    void BeginFrame() override { ++frames; }
};

// The first sound of a run is often started by an input handler, which then creates the
// audio system while the input system is being run.
TEST_F(InputActionsTest, HandlersMayBringUpOtherSystems) {
    auto& counter = engine().GetOrCreateSystem<FrameCounter>();  // runs after the input system
    engine::audio::AudioSource* played = nullptr;
    engine::Connection c = dash->performed.Connect([&](InputAction&) {
        auto& audio = engine().GetOrCreateSystem<engine::audio::AudioSystem>();
        played = Create("Dash sound")->AddComponent<engine::audio::AudioSource>();
        played->PlayOneShot(audio.Synthesize("Whoosh", {.wave = engine::audio::Waveform::Noise, .duration = 0.2f}));
    });
    input().InjectKey("space", true);
    // The first frame runs the handler and creates the audio system part-way through; the second
    // runs with that system already in place.
    StepFrames(2);
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->IsPlaying());
    // One call per frame: the system behind the input system kept its turn in the very frame the
    // new one was added.
    EXPECT_EQ(counter.frames, 2);
}

}  // namespace
