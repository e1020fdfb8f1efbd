/*
 * Turns the enemy kinds JSON into a table of ground and flying kinds, with a message for
 * everything it turns down. LoadEnemyKinds reads the text, ParseEnemyKinds walks the two arrays,
 * ReadRow checks one row through a KindReader, and AddUnique stores it if its name is free. Bad
 * rows are left out whole while good ones stay, so one mistake does not cost the rest. All steps
 * add to the same rejected list, which is logged once at the end.
 */
#include "game/enemies/EnemyKinds.h"

#include <cfloat>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonReader.h"

namespace game {
namespace {

using engine::Json;

// One kind's reader: each getter either fills the value or records why it could not.
struct KindReader {
    // The reader only borrows the row, its name and the list, so it must not outlive the ReadRow
    // call that makes it.
    const Json& j;
    const std::string& kind;
    std::vector<std::string>& rejected;
    bool ok = true;

    // Rejecting does not stop the reading: the remaining getters still run, so one pass reports
    // every bad value of a row, and ok stays false to drop it at the end.
    void Reject(const char* key, const char* why) {
        rejected.push_back("enemy kind '" + kind + "': '" + key + "' " + why);
        ok = false;
    }
    // Values go through the checked reader (type, finite, range), so a number written as
    // "5" or 5.0 means 5 here as in every other file.
    using Reader = engine::BasicJsonReader<Json>;

    // A finite number above zero.
    void Positive(const char* key, float& out, bool required = true) {
        const auto it = j.find(key);
        if (it == j.end()) {
            if (required) Reject(key, "is missing");
            // A missing optional value is no error and leaves the kind's own default in place.
            return;
        }
        std::string why;
        const auto n = Reader::Number(*it, 0, FLT_MAX, why);
        // The reader's range includes 0, so zero is turned away here. The FLT_MAX limit keeps the
        // cast below from overflowing a float.
        if (!n || *n <= 0) return Reject(key, "must be a finite number above 0");
        out = static_cast<float>(*n);
    }
    void Seconds(const char* key, std::optional<float>& out) {
        const auto it = j.find(key);
        // Absent leaves the optional empty, which keeps "not given" apart from an explicit 0.
        if (it == j.end()) return;
        std::string why;
        const auto n = Reader::Number(*it, 0, FLT_MAX, why);
        if (!n) return Reject(key, "must be a finite number of seconds, 0 or more");
        out = static_cast<float>(*n);
    }
    void Look(std::string& out) {
        const auto it = j.find("look");
        if (it == j.end() || !it->is_string()) return Reject("look", "must name a look");
        out = it->get<std::string>();
    }
    void WholePositive(const char* key, int& out) {
        const auto it = j.find(key);
        if (it == j.end()) return Reject(key, "is missing");
        std::string why;
        // The upper limit also keeps the result well within an int.
        const auto n = Reader::WholeNumber(*it, 1, 1000000, why);
        if (!n) return Reject(key, "must be a whole number from 1 to 1000000");
        out = static_cast<int>(*n);
    }
};

// A row's name; a row that is no object or has no name is recorded, under `sort`, as such.
std::optional<std::string> RowName(const Json& j, std::size_t index, const char* sort, std::vector<std::string>& rejected) {
    // Rows count from 0, so the first one is reported as "#0".
    const std::string row = std::string(sort) + " #" + std::to_string(index);
    if (!j.is_object()) {
        rejected.push_back(row + " is not an object");
        return std::nullopt;
    }
    const auto name = j.find("name");
    if (name == j.end() || !name->is_string() || name->get<std::string>().empty()) {
        rejected.push_back(row + " has no name");
        return std::nullopt;
    }
    return name->get<std::string>();
}

// The steps every row shares (its name, its look, then the sort's own values); null when any
// value was bad.
template <typename Row, typename Fill>
std::optional<Row> ReadRow(const Json& j, std::size_t index, const char* sort, std::vector<std::string>& rejected, Fill fill) {
    Row k;
    const std::optional<std::string> name = RowName(j, index, sort, rejected);
    // Without a name the row ends here, since every later message quotes it.
    if (!name) return std::nullopt;
    k.name = *name;
    KindReader r{j, k.name, rejected};
    // The name is set before the reader is built, because the reader refers to k.name rather than
    // holding a copy.
    r.Look(k.look);
    fill(r, k);
    if (!r.ok) return std::nullopt;
    return k;
}

void FillGroundKind(KindReader& r, EnemyKind& k) {
    const Json& j = r.j;
    const auto parts = j.find("parts");
    if (parts == j.end() || !parts->is_array()) {
        r.Reject("parts", "must list the parts");
    } else {
        for (const Json& p : *parts) {
            // An entry that is not a string becomes an empty one, matches no part below and is
            // rejected like an unknown name.
            const std::string part = p.is_string() ? p.get<std::string>() : std::string();
            if (part == "EnemyChase") k.chase = true;
            else if (part == "EnemyAttack") k.attack = true;
            else if (part == "EnemyLife") k.life = true;
            else if (part == "StatusEffects") k.status = true;
            else r.Reject("parts", "names an unknown part");
        }
    }
    r.WholePositive("health", k.health);
    r.WholePositive("damage", k.damage);
    r.Positive("moveSpeed", k.moveSpeed);
    r.Positive("attackRange", k.attackRange);
    r.Positive("radius", k.radius);
    r.Positive("mass", k.mass);
    // The only number of a ground kind that may be absent without either a message or an empty
    // optional.
    r.Positive("burnRadius", k.burnRadius, /*required=*/false);
    r.Seconds("attackCooldown", k.attackCooldown);
    r.Seconds("freezeTimeAfterAttack", k.freezeTimeAfterAttack);
    r.Seconds("freezeTimeAtStart", k.freezeTimeAtStart);
    r.Seconds("freezeTimeAfterTakeDamage", k.freezeTimeAfterTakeDamage);
}

void FillFlyerKind(KindReader& r, FlyerKind& k) {
    r.WholePositive("health", k.health);
    r.Positive("moveSpeed", k.moveSpeed);
    r.Positive("attackRange", k.attackRange);
    // Stricter than for ground kinds: a flyer must give its cooldown and it cannot be 0.
    r.Positive("attackCooldown", k.attackCooldown);
    r.Positive("radius", k.radius);
    r.Positive("shotSpeed", k.shotSpeed);
    r.WholePositive("shotDamage", k.shotDamage);
    r.Positive("shotRadius", k.shotRadius);
}

// Appends the row unless a kind of either sort already has its name.
template <typename Row>
void AddUnique(EnemyKindTable& table, std::vector<Row>& rows, Row row) {
    // Both lists are searched, so a flyer cannot share a ground kind's name. Ground kinds are
    // parsed first and win such a clash. A row dropped for bad values never gets here and so does
    // not reserve its name: a later good row may still use it.
    bool duplicate = false;
    for (const EnemyKind& other : table.kinds) duplicate = duplicate || other.name == row.name;
    for (const FlyerKind& other : table.flyers) duplicate = duplicate || other.name == row.name;
    if (duplicate)
        table.rejected.push_back("enemy kind '" + row.name + "' appears twice; the first is kept");
    else
        rows.push_back(std::move(row));
}

}  // namespace

EnemyKindTable ParseEnemyKinds(std::string_view text) {
    EnemyKindTable table;
    const auto json = engine::json::Parse(text);
    if (!json || !json->is_object()) {
        // An unreadable text and a root of another type get the same message and an empty table.
        table.rejected.push_back("the enemy kinds are not a JSON object");
        return table;
    }
    const auto kinds = json->find("kinds");
    if (kinds == json->end() || !kinds->is_array()) {
        table.rejected.push_back("the enemy kinds have no 'kinds' array");
        return table;
    }
    // The index advances for rejected rows too, so a reported number is the row's position in the
    // array.
    std::size_t index = 0;
    for (const Json& j : *kinds)
        if (auto k = ReadRow<EnemyKind>(j, index++, "enemy kind", table.rejected, FillGroundKind)) AddUnique(table, table.kinds, std::move(*k));
    const auto flyers = json->find("flyers");
    // Flyers may be left out altogether, while a missing "kinds" array is reported.
    if (flyers == json->end()) return table;
    if (!flyers->is_array()) {
        table.rejected.push_back("the enemy kinds' 'flyers' is not an array");
        // The ground kinds read so far are still returned.
        return table;
    }
    // Each array is numbered on its own; the "flying kind" label tells the two apart in messages.
    index = 0;
    for (const Json& j : *flyers)
        if (auto k = ReadRow<FlyerKind>(j, index++, "flying kind", table.rejected, FillFlyerKind)) AddUnique(table, table.flyers, std::move(*k));
    return table;
}

EnemyKindTable LoadEnemyKinds() {
    EnemyKindTable table;
    std::string why;
    if (const auto text = engine::files::ReadAllText(engine::files::AssetPath(kEnemyKindsAsset), &why))
        table = ParseEnemyKinds(*text);
    else
        table.rejected.push_back(std::string(kEnemyKindsAsset) + " " + why);
    // Covers a file that could not be read as well as rejected rows. Nothing here stops the
    // caller, who gets whatever was accepted, possibly an empty table, and can look through
    // rejected too.
    for (const std::string& why : table.rejected) engine::Log::Error("Enemy kinds: " + why + ".");
    return table;
}

}  // namespace game
