#pragma once
// Builds a story level scene from its description in assets/levels/levelNN.json: the ground
// of its theme inside a walled boundary, the hero with the camera, the spawners, hazards,
// bosses and chest it names, the HUD with its hint, the death screen and the level
// controller. Every level scene goes through here; a level differs only by its file.
//
//   {
//     "levelDuration": 60,                          seconds
//     "boundary": {"halfWidth": 12, "halfHeight": 7},  world units around the origin
//     "ground": "meadow",                           meadow | pond | forest | clearing | orchard |
//                                                   desert | snow | lagoon | rocky | mushroom |
//                                                   dunes | night | hive
//     "hero": {"x": 0, "y": 0},
//     "hint": {"title": "Hint_...", "lines": ["Hint_...", ...], "close": "Hint_..."},  (entries of the text tables)
//     "spawners": [{"kind": "random" | "zone", "template": "Mite", "maxEnemies": 8,
//                   "spawnInterval": 1.2, "startDelay": 2, "stopSpawnBeforeEnd": 2,
//                   "zones": [{"x": 0, "y": 4, "width": 6, "height": 2}]}],
//     "hazards": [{"template": "...", "x": 0, "y": 0}],
//     "bosses": [{"slot": "rividi" | "dadadad" | "ridorere", "template": "...", "x": 0, "y": 3}],
//     "chest": "ChestTemplateName"
//   }
//
// Spawners are created in the order listed; the first random spawner is the one that dying
// enemies report to, so it is the one that keeps the field topped up. Templates that are not
// registered are reported and left out.
//
// Every number is checked (type, finite, range); a file that is missing, is not a level
// description or holds a value it cannot use is an error naming the file and the field, and
// the level refuses to start rather than playing broken.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace game {

class LevelBuilder {
public:
    struct Spawner {
        enum class Kind { Random, Zone };
        Kind kind = Kind::Random;
        std::string enemyTemplate;
        int maxEnemies = 10;
        float spawnInterval = 1;       // seconds of game time
        float startDelay = 2;          // seconds of game time
        float stopSpawnBeforeEnd = 2;  // seconds left on the timer
        struct Zone {
            engine::Vec2 centre, size;  // world units
        };
        std::vector<Zone> zones;
    };
    struct Placement {
        std::string objectTemplate;
        std::string slot;  // bosses: which of the controller's boss fields it fills
        engine::Vec2 position;
    };
    struct Description {
        int levelNumber = 1;
        float levelDuration = 60;                // seconds
        engine::Vec2 boundaryHalfSize{12, 7};    // world units
        std::string ground = "meadow";
        engine::Vec2 heroStart{};
        std::string hintTitle;
        std::vector<std::string> hintLines;
        std::string hintClose = "Hint_Close";  // an entry of the text tables
        std::vector<Spawner> spawners;
        std::vector<Placement> hazards;
        std::vector<Placement> bosses;
        std::string chestTemplate;
    };

    // Which controller runs the scene: a story level's, or the quick game's session.
    enum class Session { StoryLevel, QuickGame };
    static constexpr const char* kQuickGameAsset = "levels/quickgame.json";

    // "levels/level07.json" for 7.
    static std::string AssetName(int levelNumber);
    static bool HasDescription(int levelNumber);
    // Reads a description; null (and errors logged) when the file is missing or malformed,
    // or any of its values is rejected.
    static std::optional<Description> Load(int levelNumber);
    static std::optional<Description> LoadAsset(const std::string& assetName, int levelNumber);
    // The same from text; `fileName` names the file in the reports.
    static std::optional<Description> Parse(std::string_view text, int levelNumber, const std::string& fileName);

    // Builds the scene's contents. Call from a scene builder (the active scene is the level).
    static void Build(engine::Engine& engine, const Description& level, Session session = Session::StoryLevel);
    // Loads and builds level n; an unreadable description builds nothing but the report
    // ("Level3 cannot start: ...").
    static void BuildLevel(engine::Engine& engine, int levelNumber);
    // The quick game's arena from kQuickGameAsset, run by the quick game's session.
    static void BuildQuickGame(engine::Engine& engine);
};

}  // namespace game
