#pragma once
// The save file's record: the part of the run (RunState) that the file keeps. Maximum health,
// dodge, speeds and the multipliers are not kept; loading rebuilds them by putting the named
// skills back, and since no stat depends on the order the skills were taken in, the rebuilt
// run plays as the saved one did.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

class PlayerStatsSingleton;
struct RunState;

class SaveData {
public:
    SaveData() = default;
    // A record of the run (logs "[SAVE DATA] ...").
    explicit SaveData(const RunState& run);

    // Puts the record into the store: a fresh character, the named skills put back without
    // spending points, then the recorded values, health clamped to the rebuilt maximum.
    void ApplyTo(PlayerStatsSingleton& player) const;

    // The nine keys in file order. Reading them back is the save system's: it checks each.
    nlohmann::ordered_json ToJson() const;

    bool operator==(const SaveData&) const = default;

    int characterLevel = 0;
    float experienceProgress = 0;
    int skillPoints = 0;
    int currentHealth = 0;
    int dashLevel = 0;  // 0 = no dash
    float dashSpeed = 0;     // world units per second
    float dashCooldown = 0;  // seconds
    float healthRegenPerSecond = 0;
    std::vector<std::string> upgradedSkills;  // class names, registry order
};

}  // namespace game
