#pragma once
// The ground enemy kinds' table, read from assets/enemies/EnemyKinds.json: per kind its name
// (the template's), its look, the parts its template composes and its numbers. A kind with a
// bad value is left out and the reason logged; the others still load.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct EnemyKind {
    std::string name;  // the template's name
    std::string look;  // "Mite", "Beetle" or "Stag"
    bool chase = false, attack = false, life = false, status = false;  // the composed parts
    int health = 50;
    float moveSpeed = 3;        // world units per second
    int damage = 10;
    float attackRange = 1.5f;   // world units
    float radius = 0.3f;        // world units, the body's circle
    float mass = 1;             // kg
    float burnRadius = -1;      // world units; -1: radius + 0.35
    std::optional<float> attackCooldown, freezeTimeAfterAttack, freezeTimeAtStart, freezeTimeAfterTakeDamage;  // seconds
};

struct EnemyKindTable {
    std::vector<EnemyKind> kinds;
    std::vector<std::string> rejected;  // one line per value left out, naming the kind and key
};

// Parses the table's text; a file that is not a JSON object with a "kinds" array gives no
// kinds and one rejection line.
EnemyKindTable ParseEnemyKinds(std::string_view text);

inline constexpr const char* kEnemyKindsAsset = "enemies/EnemyKinds.json";

// Reads and parses the asset, logging each rejection as an error.
EnemyKindTable LoadEnemyKinds();

}  // namespace game
