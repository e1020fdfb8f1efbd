#pragma once
// The enemy kinds' table, read from assets/enemies/EnemyKinds.json: per ground kind its name
// (the template's), its look, the parts its template composes and its numbers; per flying
// kind (the optional "flyers" array) its name, look and numbers, its shot's among them. A kind
// with a bad value is left out and the reason logged; the others still load.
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

struct FlyerKind {
    std::string name;  // the template's name; its shot's is name + "Shot"
    std::string look;  // "Wasp" or "Gnat"
    int health = 50;
    float moveSpeed = 3;       // world units per second
    float attackRange = 5;     // world units
    float attackCooldown = 2;  // seconds
    float radius = 0.3f;       // world units, the body's circle
    float shotSpeed = 10;      // world units per second
    int shotDamage = 10;
    float shotRadius = 0.1f;   // world units
};

struct EnemyKindTable {
    std::vector<EnemyKind> kinds;
    std::vector<FlyerKind> flyers;
    std::vector<std::string> rejected;  // one line per value left out, naming the kind and key
};

// Parses the table's text; a file that is not a JSON object with a "kinds" array gives no
// kinds and one rejection line.
EnemyKindTable ParseEnemyKinds(std::string_view text);

inline constexpr const char* kEnemyKindsAsset = "enemies/EnemyKinds.json";

// Reads and parses the asset, logging each rejection as an error.
EnemyKindTable LoadEnemyKinds();

}  // namespace game
