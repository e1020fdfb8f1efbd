// The real path of a window run: SDL events polled by the window reach the actions.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine::input;

class WindowEventsTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        std::string error;
        opened = engine::render::Window::Open("Swarmbound", 320, 180, error);
        if (!opened) GTEST_SKIP() << "no window: " << error;
    }
    void TearDown() override {
        DropEngine();  // systems let go of the window before it closes
        if (opened) engine::render::Window::Close();
        TestWorld::TearDown();
    }
    bool opened = false;
};

TEST_F(WindowEventsTest, SystemsCreatedWithAWindowListenToIt) {
    auto controls = InputActions::Load("input/PlayerControls.json");
    ASSERT_NE(controls, nullptr);
    controls->Enable();
    InputAction* pause = controls->FindAction("Pause");
    int performed = 0;
    engine::Connection c = pause->performed.Connect([&](InputAction&) { ++performed; });

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
    engine::render::Window::PollEvents();
    StepFrames(1);
    EXPECT_EQ(performed, 1);
    EXPECT_TRUE(pause->IsPressed());

    // Audio opens its device by itself in a window run, or goes on silently without one.
    auto& audio = engine().GetOrCreateSystem<engine::audio::AudioSystem>();
    auto* s = Create("Music")->AddComponent<engine::audio::AudioSource>();
    s->PlayOneShot(audio.Synthesize("Tick", {.duration = 0.05f}));
    EXPECT_TRUE(s->IsPlaying());
    int warnings = 0;
    for (const auto& entry : log().Entries()) warnings += entry.message.find("No sound device") != std::string::npos;
    EXPECT_EQ(warnings, audio.HasDevice() ? 0 : 1);
    controls.reset();
}

}  // namespace
