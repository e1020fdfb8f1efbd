#pragma once
// The fixture every suite builds on: a headless engine with the game installed, a temporary
// data folder, a fixed seed, a log capture, and helpers to step frames or seconds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Core.h"
#include "game/LaunchOptions.h"

namespace testing_support {

class TestWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    engine::LogCapture& log() { return *log_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Registers the game's build list (and its templates and systems) on the engine.
    void InstallGame(const game::LaunchOptions& options = {});

    // Advances whole frames of `dt` real seconds each.
    void StepFrames(int frames, float dt = 1.0f / 60.0f);
    // Advances frames of `dt` until `seconds` of game time have passed (at time scale > 0).
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f);
    // Frames until the predicate holds or the limit of frames passes; returns whether it held.
    template <typename Pred>
    bool StepUntil(Pred pred, int maxFrames = 100000, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            engine_->Step(dt);
        }
        return pred();
    }

    // Tears the engine down and builds a fresh one over the same data folder (an app restart).
    void Restart();

    engine::SceneObject* Create(const char* name = "Object") { return engine_->CreateObject(name); }
    // For tests of code that builds its own engine (the game runner).
    void DropEngine() { engine_.reset(); }

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::LogCapture> log_;
    std::filesystem::path dataDir_;
};

}  // namespace testing_support
