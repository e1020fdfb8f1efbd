#pragma once
// The persistent key-value preference store (int, float and string keys), kept as JSON in
// the data folder. Changes live in memory until Save(); Save is crash-safe, and a damaged
// store is moved aside and replaced by the last good copy or by defaults, never silently.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr const char* kBackupName = "prefs.json.bak";  // the last good copy

    // Loads the store from the data folder (replacing what is in memory).
    static void Load();
    static bool Save();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace engine
