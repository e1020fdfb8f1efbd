#pragma once
// The game's entry points for the binary and the tests.
#include "engine/core/Engine.h"
#include "engine/platform/Json.h"
#include "game/LaunchOptions.h"

namespace game {

// Registers the build list, templates and game-wide systems on a fresh engine.
void InstallGame(engine::Engine& engine, const LaunchOptions& options);

// Adds the game's fields to the run summary (null where they do not apply yet).
void FillRunSummary(engine::OrderedJson& summary);

}  // namespace game
