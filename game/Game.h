#pragma once
// The game's entry points for the binary and the tests.
#include "engine/core/Engine.h"
#include "engine/platform/Json.h"
#include "game/LaunchOptions.h"

#include <string>
#include <vector>

namespace game {

// Registers the build list, templates and game-wide systems on a fresh engine.
void InstallGame(engine::Engine& engine, const LaunchOptions& options);

// A debugging aid: takes each named skill ("HoneyPot", "BirdSummon", ...) for free in the
// run of the loaded scene, in order, as a level-up would. Returns the first name that is no
// skill (nothing is taken then), or an empty string.
std::string GrantSkills(const std::vector<std::string>& names);

// Adds the game's fields to the run summary (null where they do not apply yet).
void FillRunSummary(engine::OrderedJson& summary);

}  // namespace game
