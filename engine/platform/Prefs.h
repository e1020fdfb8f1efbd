#pragma once
// The persistent key-value preference store (int, float and string keys), kept as JSON in
// the data folder: one flat object of values. Changes live in memory until Save(); Save is
// crash-safe, and a damaged store is moved aside and replaced by the last good copy or by
// defaults, never silently.
//
// Values are read through the checked reader: a stored value of another type that still
// means a number in the key's range reads as that number ("Coins": 150.0 or "150" reads as
// 150); anything else reads as the default and is reported, and the file as it was is kept
// aside before the next Save overwrites it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Files.h"

namespace engine {

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr const char* kBackupName = "prefs.json.bak";  // the last good copy

    // Loads the store from the data folder (replacing what is in memory), after finishing
    // any group of writes a crash interrupted.
    static void Load();
    static bool Save();
    // Saves the store and the other files as one change (files::WriteAllTogether): after a
    // crash at any moment, all of them hold their old texts or all their new ones.
    static bool SaveTogetherWith(std::vector<files::FileText> others);

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    // A value that is not finite is refused (and logged): the file could not hold it.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace engine
