#pragma once
// The save file "savegame.json" in the data folder: the story run's character, written when
// a story level is completed and read once when the stats store is created.
//
// Writes are atomic (a temporary file renamed over the old one). A file that cannot be
// read as a save is moved aside as "savegame.json.corrupt-<n>" for inspection, so the next
// save never overwrites it silently.
//
// Loading checks every field: a missing key takes the fresh run's value, a value out of its
// range is clamped, and a value of the wrong type or not finite takes the fresh run's value,
// each with a warning naming the field; the rest of the save still loads, and the file as it
// was is copied aside before the next save replaces it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class PlayerStatsSingleton;
class SaveData;

class SaveSystem {
public:
    static constexpr const char* kFileName = "savegame.json";

    static std::filesystem::path SavePath();
    // Returns whether the file was written. An invalid store (missing, or maximum health 0
    // or less) is not saved.
    static bool Save(const PlayerStatsSingleton* player);
    // Saves the preference store and the save file as one change: after a crash at any moment
    // both hold the old state or both the new (a level's completion). With an invalid store
    // only the preference store is saved.
    static bool SaveTogetherWithPrefs(const PlayerStatsSingleton* player);
    // Returns whether a save was applied to the store. Skipped while a reset is pending;
    // a missing or unreadable file leaves the store as it was.
    static bool Load(PlayerStatsSingleton& player);
    // Reads a save file's text; `fresh` gives the values of fields that are missing or
    // rejected. Nothing when the text is not a JSON object (reported against `file`).
    static std::optional<SaveData> Read(std::string_view text, const SaveData& fresh, const std::string& file,
                                        bool& damaged);
    static bool HasSave();  // something is at the path (a folder there is reported by Load)
    static void DeleteSave();
};

}  // namespace game
