/*
 * Loads the playable characters and their skins from JSON, then paints their sprites and clips.
 * Parse only reads and checks: a bad skin or character is logged and left out, and the rest are
 * kept. All loads the file on first use, falls back to a built-in character when nothing usable
 * remains, and paints the result once. Find searches that same list, so either call may trigger
 * the load.
 */
#include "game/meta/CharacterCatalog.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonReader.h"
#include "game/content/CharacterLook.h"

namespace game {
namespace {

constexpr const char* kCatalogFile = "characters/characters.json";

// Carries the place in the file and the verdict through the reading of one entry. Once ok is false
// it stays false until the caller resets it, so reading goes on and an entry with several faults
// gets a warning for each.
struct Reader {
    std::string_view file;
    std::string where;  // "characters[1].skins[2]"
    bool ok = true;

    void Reject(std::string_view field, std::string_view why) {
        engine::Log::Warning(std::string(file) + ": " + where + "." + std::string(field) + " " + std::string(why));
        ok = false;
    }
    // A missing optional field gives the fallback and leaves ok alone, but a value of the wrong
    // type is rejected even when the field is optional.
    std::string String(const engine::Json& o, const char* field, bool required, std::string fallback = {}) {
        auto it = o.find(field);
        if (it == o.end()) {
            if (required) Reject(field, "is missing");
            return fallback;
        }
        if (!it->is_string()) {
            Reject(field, "is not a string");
            return fallback;
        }
        return it->get<std::string>();
    }
    // A missing field counts as 0 without a warning. A value outside lo to hi is rejected, not
    // clamped.
    int Int(const engine::Json& o, const char* field, int lo, int hi) {
        auto it = o.find(field);
        if (it == o.end()) return 0;
        // Through the checked reader, so "5" and 5.0 mean 5 here as in every data file.
        std::string why;
        const auto n = engine::BasicJsonReader<engine::Json>::WholeNumber(*it, lo, hi, why);
        if (!n) {
            Reject(field, "is not a whole number in " + std::to_string(lo) + " ... " + std::to_string(hi));
            return 0;
        }
        return static_cast<int>(*n);
    }
    // An absent or empty text keeps the fallback without a format warning. "#ff8800" is read as
    // 255, 136 and 0, giving about 1.0, 0.53 and 0.0 with alpha 1.
    engine::Color Colour(const engine::Json& o, const char* field, engine::Color fallback) {
        const std::string text = String(o, field, false);
        if (text.empty()) return fallback;
        unsigned r = 0, g = 0, b = 0;
        if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b) != 3) {
            Reject(field, "is not a colour like \"#ff8800\"");
            return fallback;
        }
        return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
    }
};

// Reads each field before giving a verdict, so a single load reports the faults of the whole skin.
// Only skinName is required; body defaults to ember, accessory to none, price to 0, and the
// colours to those SkinLook starts with.
std::shared_ptr<SkinData> ReadSkin(Reader& rd, const engine::Json& j) {
    if (!j.is_object()) {
        rd.Reject("", "is not an object");
        return nullptr;
    }
    auto skin = std::make_shared<SkinData>();
    skin->skinName = rd.String(j, "skinName", true);
    skin->price = rd.Int(j, "price", 0, 1000000000);
    content::SkinLook& look = skin->look;
    look.body = rd.String(j, "body", false, "ember");
    if (!content::IsKnownBody(look.body)) rd.Reject("body", "is not ember, frost or scratch");
    look.primary = rd.Colour(j, "primary", look.primary);
    look.secondary = rd.Colour(j, "secondary", look.secondary);
    look.accent = rd.Colour(j, "accent", look.accent);
    look.accessory = rd.String(j, "accessory", false, "none");
    if (!content::IsKnownAccessory(look.accessory)) rd.Reject("accessory", "is not a known accessory");
    // The name is tested as well because a present but empty string passes Reader::String.
    if (!rd.ok || skin->skinName.empty()) return nullptr;
    return skin;
}

// Works in two stages: faults in the character's own fields drop it entirely, while later faults
// in the backdrop or in single skins cost only that part. A character needs an id and at least one
// usable skin.
std::shared_ptr<CharacterData> ReadCharacter(Reader& rd, const engine::Json& j) {
    if (!j.is_object()) {
        rd.Reject("", "is not an object");
        return nullptr;
    }
    auto c = std::make_shared<CharacterData>();
    c->characterId = rd.String(j, "characterId", true);
    c->defaultName = rd.String(j, "defaultName", false);
    c->defaultDescription = rd.String(j, "defaultDescription", false);
    c->localizedName = rd.String(j, "localizedName", false);
    c->localizedDescription = rd.String(j, "localizedDescription", false);
    const std::string weapon = rd.String(j, "weaponType", false, "Fireball");
    if (weapon == "Fireball") c->weaponType = WeaponType::Fireball;
    else if (weapon == "IceSword") c->weaponType = WeaponType::IceSword;
    else if (weapon == "Claws") c->weaponType = WeaponType::Claws;
    else rd.Reject("weaponType", "is not Fireball, IceSword or Claws");
    const std::string unlock = rd.String(j, "unlockType", false, "Default");
    if (unlock == "Default") c->unlockType = UnlockType::Default;
    else if (unlock == "LevelBased") c->unlockType = UnlockType::LevelBased;
    else if (unlock == "Purchase") c->unlockType = UnlockType::Purchase;
    else rd.Reject("unlockType", "is not Default, LevelBased or Purchase");
    c->unlockLevel = rd.Int(j, "unlockLevel", 0, 13);
    c->price = rd.Int(j, "price", 0, 1000000000);
    // The verdict has to fall here, because the backdrop and skin steps below set ok back to true
    // and would hide an earlier fault.
    if (!rd.ok || c->characterId.empty()) return nullptr;

    if (auto it = j.find("backdrop"); it != j.end() && it->is_array() && it->size() == 2) {
        // Colour looks a value up by field name, so the two array elements are wrapped in a small
        // object. A backdrop that is not an array of two skips this block and keeps the default
        // colours.
        engine::Json pair = engine::Json::object({{"top", (*it)[0]}, {"bottom", (*it)[1]}});
        c->backdropTop = rd.Colour(pair, "top", c->backdropTop);
        c->backdropBottom = rd.Colour(pair, "bottom", c->backdropBottom);
        rd.ok = true;  // a bad backdrop colour only loses the colour
    }

    const std::string where = rd.where;
    if (auto it = j.find("skins"); it != j.end() && it->is_array()) {
        for (size_t i = 0; i < it->size(); ++i) {
            // Extends the place for warnings, so "characters[1]" becomes "characters[1].skins[2]"
            // for the third skin.
            rd.where = where + ".skins[" + std::to_string(i) + "]";
            // Reset for each skin, or one bad skin would make ReadSkin refuse those after it.
            rd.ok = true;
            if (auto skin = ReadSkin(rd, (*it)[i])) c->availableSkins.push_back(std::move(skin));
        }
    }
    // Put back so that the warning below names the character and not its last skin.
    rd.where = where;
    rd.ok = true;
    if (c->availableSkins.empty()) {
        rd.Reject("skins", "holds no usable skin");
        return nullptr;
    }
    return c;
}

// Painting is the slow half of loading, so it waits until the catalogue has been read whole.
void PaintLooks(CharacterList& list) {
    // The front() calls below rely on ReadCharacter refusing a character without skins. The
    // character shares its first skin's preview and clips, so these are not painted twice.
    for (auto& c : list) {
        c->backgroundSprite = content::CharacterBackdropUi(c->characterId, c->backdropTop, c->backdropBottom);
        for (auto& skin : c->availableSkins) {
            skin->skinCharacterSprite = content::CharacterBodySprite(skin->skinName, skin->look);
            skin->previewSprite = content::CharacterPreviewUi(skin->skinName, skin->look);
            skin->icon = content::CharacterIconUi(skin->skinName, skin->look);
            skin->idleClip = content::CharacterIdleClip(skin->skinName, skin->look);
            skin->runClip = content::CharacterRunClip(skin->skinName, skin->look);
        }
        // The character's own look is its first (free) skin.
        c->characterSprite = c->availableSkins.front()->previewSprite;
        c->idleClip = c->availableSkins.front()->idleClip;
        c->runClip = c->availableSkins.front()->runClip;
    }
}

// Goes through Parse like the file, so the same checks and defaults apply; the skin names no price
// and therefore costs 0.
CharacterList BuiltInFallback() {
    return CharacterCatalog::Parse(
        R"({"characters":[{"characterId":"ember","defaultName":"Ember","weaponType":"Fireball","unlockType":"Default",)"
        R"("skins":[{"skinName":"EmberClassic","body":"ember"}]}]})",
        "built-in catalogue");
}

}  // namespace

// Returns an empty list when the root has the wrong shape. The characters it returns have no
// painted sprites or clips yet; All adds those.
CharacterList CharacterCatalog::Parse(std::string_view text, std::string_view file) {
    CharacterList out;
    const auto json = engine::json::Parse(text);
    if (!json || !json->is_object() || !json->contains("characters") || !(*json)["characters"].is_array()) {
        engine::Log::Warning(std::string(file) + ": not a catalogue (an object with a \"characters\" array)");
        return out;
    }
    const auto& list = (*json)["characters"];
    for (size_t i = 0; i < list.size(); ++i) {
        // A new Reader for each entry starts with ok true. The index is the position in the file,
        // so warnings stay correct after earlier entries were left out.
        Reader rd{file, "characters[" + std::to_string(i) + "]"};
        auto c = ReadCharacter(rd, list[i]);
        if (!c) continue;
        bool duplicate = false;
        // Compares only with characters already kept. The first usable entry wins, and an id whose
        // earlier entry was rejected can still be taken by a later one.
        for (const auto& other : out) duplicate = duplicate || other->characterId == c->characterId;
        if (duplicate) {
            rd.Reject("characterId", "repeats an earlier character's id");
            continue;
        }
        out.push_back(std::move(c));
    }
    return out;
}

const CharacterList& CharacterCatalog::All() {
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together. That call bears the cost of reading and painting, and later changes to the
    // file are not seen.
    static const CharacterList catalogue = [] {
        const auto path = engine::files::AssetPath(kCatalogFile);
        CharacterList list;
        if (auto text = engine::files::ReadAllText(path)) list = Parse(*text, path.string());
        else engine::Log::Warning("Cannot read the character catalogue " + path.string());
        // Chosen before painting, so the fallback character gets its sprites too. It covers both
        // an unreadable file and one with no usable character.
        if (list.empty()) list = BuiltInFallback();
        PaintLooks(list);
        return list;
    }();
    return catalogue;
}

// Matches the id exactly, including letter case, and returns null for an unknown one. The pointer
// shares the catalogue's own object, so a change made through it shows everywhere.
std::shared_ptr<CharacterData> CharacterCatalog::Find(std::string_view characterId) {
    for (const auto& c : All())
        if (c->characterId == characterId) return c;
    return nullptr;
}

}  // namespace game
