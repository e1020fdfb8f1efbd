#pragma once
// What the game reads from the command line.
#include <optional>
#include <string>
#include <vector>

namespace game {

struct LaunchOptions {
    bool headless = true;
    bool autoplay = false;
    std::string ads = "ready";     // the simulated ad service's mode
    std::optional<int> enemies;    // the Arena's crowd: filled before play and kept topped up
    bool invulnerableHero = false; // a test option: the hero ignores all damage for the whole run
    std::string character;         // play as this character (an id); empty: the stored choice
    std::vector<std::string> skills;  // skill class names the Arena grants at its start
    // A horde's hero starts with the late-run loadout (assets/arena/HordeLoadout.json) unless
    // `skills` names others; the crowd benchmark turns it off to measure the crowd alone.
    bool hordeLoadout = true;
    std::vector<std::string> place;   // object templates the Arena places around the hero
    std::string show;                 // a panel the start scene opens by itself (LaunchPanel)
};

// The options of this launch (defaults in tests).
const LaunchOptions& Launch();
void SetLaunch(const LaunchOptions& options);

}  // namespace game
