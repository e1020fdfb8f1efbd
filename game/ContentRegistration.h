#pragma once
// The one place where the game's content enters an engine: sorting layers and every object
// template (hero, weapons, shields, enemies and their effects, level hazards, crystals, the story chest,
// skill cards).
// Templates name each other by name and find each other when built, so the order in which
// this registers them does not matter.
namespace engine {
class Engine;
}

namespace game {

// Registers the game's content on this engine; later calls on the same engine do nothing.
// The game calls it once at start (InstallGame); scene builders call it too, so a test that
// builds a scene alone gets the same content.
void RegisterContent(engine::Engine& engine);

}  // namespace game
