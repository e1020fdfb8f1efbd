#pragma once
// The ad service's settings: the application keys the start-up components pass to the
// service. They are data (assets/settings/ads.json), not code, so a build for another app or
// store changes a file, not the program.
#include <string>

namespace game {

struct AdSettings {
    std::string appKeyAndroid;  // 48 lowercase hexadecimal digits, or empty when unusable
    std::string appKeyIOS;      // kept as read: never used

    // Reads the settings file; a missing, malformed or invalid key reads as empty, with a
    // warning naming the file and the field.
    static AdSettings Load();
    static bool IsValidAppKey(const std::string& key);
};

}  // namespace game
