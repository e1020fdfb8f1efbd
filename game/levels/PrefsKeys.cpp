/*
 * Builds the store keys that contain a level number or a name. The texts are what saved values are
 * filed under, so changing a prefix or suffix would leave existing values unreachable.
 */
#include "game/levels/PrefsKeys.h"

namespace game::keys {
namespace {
std::string Join(std::string_view prefix, std::string_view name) {
    std::string key;
    // Reserving the full length first means the two appends need no further allocation.
    key.reserve(prefix.size() + name.size());
    key.append(prefix).append(name);
    return key;
}
}  // namespace

std::string LevelCompleted(int levelNumber) { return "Level" + std::to_string(levelNumber) + "_Completed"; }
std::string LevelEverCompleted(int levelNumber) { return "Level" + std::to_string(levelNumber) + "_EverCompleted"; }
std::string SkinUnlocked(std::string_view skinName) { return Join("SkinUnlocked_", skinName); }
std::string SkinPurchased(std::string_view skinName) { return Join("SkinPurchased_", skinName); }
std::string CharacterUnlocked(std::string_view characterId) { return Join("CharacterUnlocked_", characterId); }
std::string AdProgress(std::string_view offerName) { return Join("AdProgress_", offerName); }

}  // namespace game::keys
