/*
 * Reduces the bodies to tuples of name hash and rounded coordinates, sorts them, and feeds them
 * with three stats store values into one running hash. The hash depends on feeding order, so the
 * sequence here is part of the result.
 */
#include "game/core/WorldFingerprint.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Body2D.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {
namespace {

// FNV-1a, 64 bits: tiny, stable across platforms and compilers.
struct Fnv1a {
    std::uint64_t value = 14695981039346656037ull;
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value ^= bytes[i];
            value *= 1099511628211ull;
        }
    }
    template <typename T>
    void Add(T v) {
        // Hashes the raw bytes of v, so T must have no padding, whose contents could differ
        // between equal values.
        Add(&v, sizeof v);
    }
};

std::uint64_t HashName(std::string_view name) {
    Fnv1a h;
    h.Add(name.data(), name.size());
    return h.value;
}

// Rounds to whole thousandths, so 1.2346 becomes 1235 and differences that round away leave the
// hash unchanged.
std::int64_t Milli(float v) { return static_cast<std::int64_t>(std::llround(static_cast<double>(v) * 1000.0)); }

}  // namespace

std::uint64_t WorldFingerprint(engine::Engine& engine) {
    std::vector<std::tuple<std::uint64_t, std::int64_t, std::int64_t>> bodies;
    for (engine::Body2D* body : engine.FindObjectsOfType<engine::Body2D>()) {
        const engine::Vec2 p = body->Position();
        bodies.emplace_back(HashName(body->Object().Name()), Milli(p.x), Milli(p.y));
    }
    std::sort(bodies.begin(), bodies.end());

    Fnv1a h;
    for (const auto& [name, x, y] : bodies) {
        h.Add(name);
        h.Add(x);
        h.Add(y);
    }
    // Without a store the hash covers the bodies alone.
    if (const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) {
        h.Add(stats->CurrentHealth());
        h.Add(stats->enemiesDestroyed);
        h.Add(stats->characterLevel);
    }
    return h.value;
}

}  // namespace game
