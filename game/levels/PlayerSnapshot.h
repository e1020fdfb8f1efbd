#pragma once
// The run as it was when the current story level started, kept in memory so that the death
// screen's retry can put it back.
#include <string>
#include <vector>

namespace game {

class PlayerStatsSingleton;

class PlayerSnapshot {
public:
    PlayerSnapshot() = default;
    // Copies the store (logs "[SNAPSHOT SAVE] ...", or a warning when no skill is taken).
    explicit PlayerSnapshot(const PlayerStatsSingleton& player);

    // Puts points, experience, level and health back, then takes skills gained since the
    // snapshot back and puts missing ones back (without spending points).
    void Restore(PlayerStatsSingleton& player) const;

    int health = 0;
    int maxHealth = 0;  // for the log only; maximum health follows the skills
    int skillPoints = 0;
    int characterLevel = 0;
    float experienceProgress = 0;
    std::vector<std::string> upgradedSkillIds;  // class names, registry order
};

}  // namespace game
