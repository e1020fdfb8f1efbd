#pragma once
// Runs the game from parsed options: boots the engine and the game, loops frames (headless
// or in a window) and builds the one-line run summary.
#include <string>

#include "app/CommandLine.h"
#include "engine/platform/Json.h"

namespace app {

struct RunOutcome {
    int exitCode = 0;
    engine::OrderedJson summary;  // empty when the run never started
    std::string error;            // printed on stderr before exiting
};

RunOutcome RunGame(const Options& options);

}  // namespace app
