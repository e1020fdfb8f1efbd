#pragma once
// The save file's record: the story run's character. Maximum health, dodge, speeds and the
// multipliers are not kept; loading rebuilds them by putting the named skills back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"

namespace game {

class PlayerStatsSingleton;

class SaveData {
public:
    SaveData() = default;
    // A record of the store as it stands (logs "[SAVE DATA] ...").
    explicit SaveData(const PlayerStatsSingleton& player);

    // Puts the record into the store: a fresh character, the named skills put back without
    // spending points, then the recorded values, health clamped to the rebuilt maximum.
    void ApplyTo(PlayerStatsSingleton& player) const;

    // The nine keys in file order.
    engine::OrderedJson ToJson() const;
    // Nothing when the text is not JSON, not an object, or holds a value of the wrong type.
    // Missing keys keep their defaults; a missing skill list counts as empty.
    static std::optional<SaveData> FromJson(std::string_view text);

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
