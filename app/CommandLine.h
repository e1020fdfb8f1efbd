#pragma once
// The game binary's command line.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace app {

struct Options {
    bool headless = false;
    std::string scene = "MainMenu";
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<double> fixedDt;  // default 1/60 in headless mode, real time in a window
    unsigned long long seed = 0;
    bool seedGiven = false;
    bool autoplay = false;
    std::string dataDir;
    std::string screenshot;
    bool screenshotBusiest = false;  // the screenshot shows the frame with the most insects alive
    int windowWidth = 1280;  // pixels; phone shapes such as 2400x1080 or 1080x2400 can be tried
    int windowHeight = 720;
    engine::LogLevel logLevel = engine::LogLevel::Warning;
    std::string ads = "ready";
    std::optional<int> enemies;
    std::string character;  // a character id; empty: the one the player chose
    bool invulnerable = false;
    std::vector<std::string> skills;  // skill class names the Arena grants at its start
    std::vector<std::string> place;   // object templates the Arena places around the hero
    std::string show;  // a panel the start scene opens by itself (see game/LaunchPanel.h)
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: print it and exit with status 2
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
