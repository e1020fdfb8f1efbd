#pragma once
// The save file "savegame.json" in the data folder: the story run's character, written when
// a story level is completed and read once when the stats store is created.
//
// Writes are atomic (a temporary file renamed over the old one). A file that cannot be
// read as a save is moved aside as "savegame.json.corrupt-<n>" for inspection, so the next
// save never overwrites it silently.
#include <filesystem>

namespace game {

class PlayerStatsSingleton;

class SaveSystem {
public:
    static constexpr const char* kFileName = "savegame.json";

    static std::filesystem::path SavePath();
    // Returns whether the file was written. An invalid store (missing, or maximum health 0
    // or less) is not saved.
    static bool Save(const PlayerStatsSingleton* player);
    // Returns whether a save was applied to the store. Skipped while a reset is pending;
    // a missing or unreadable file leaves the store as it was.
    static bool Load(PlayerStatsSingleton& player);
    static bool HasSave();
    static void DeleteSave();
};

}  // namespace game
