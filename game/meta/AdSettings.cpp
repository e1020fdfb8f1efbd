/*
 * Reads the ad keys from a JSON asset into a plain AdSettings. A file that cannot be read, or
 * whose root is not an object, gives empty keys and a warning, so the caller has to test for an
 * empty key and not for an error.
 */
#include "game/meta/AdSettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace game {
namespace {
constexpr const char* kFile = "settings/ads.json";
}

// The length test also refuses an empty key, which all_of alone would accept. Uppercase A to F
// fails as well.
bool AdSettings::IsValidAppKey(const std::string& key) {
    return key.size() == 48 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

AdSettings AdSettings::Load() {
    AdSettings s;
    const auto path = engine::files::AssetPath(kFile);
    const auto text = engine::files::ReadAllText(path);
    if (!text) {
        engine::Log::Warning(std::string("Ad settings: cannot read ") + path.string());
        return s;
    }
    const auto json = engine::json::Parse(*text);
    if (!json || !json->is_object()) {
        engine::Log::Warning(std::string("Ad settings: ") + path.string() + " is not a JSON object");
        return s;
    }
    if (auto it = json->find("appKeyAndroid"); it != json->end() && it->is_string()) {
        std::string key = it->get<std::string>();
        if (IsValidAppKey(key)) s.appKeyAndroid = std::move(key);
        else engine::Log::Warning(std::string("Ad settings: ") + path.string() + ": appKeyAndroid is not 48 lowercase hexadecimal digits");
    } else {
        engine::Log::Warning(std::string("Ad settings: ") + path.string() + ": appKeyAndroid is missing or not a string");
    }
    // Taken without a format check or a warning, unlike the Android key.
    if (auto it = json->find("appKeyIOS"); it != json->end() && it->is_string()) s.appKeyIOS = it->get<std::string>();
    return s;
}

}  // namespace game
