#pragma once
// A hash of the state a seeded run must reproduce: where every physics body is, the hero's
// health, kills and character level. Two runs with the same seed and inputs give the same
// fingerprint; a change to it means the game plays differently.
//
// Bodies are hashed as a sorted set (name and position to a thousandth of a world unit), so
// reusing objects or creating them in another order does not change it; what is where does.
#include <cstdint>

namespace engine {
class Engine;
}

namespace game {

std::uint64_t WorldFingerprint(engine::Engine& engine);

}  // namespace game
