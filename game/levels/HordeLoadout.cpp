/*
 * Turns a JSON list of skill names into a loadout, keeping bad entries apart as messages. Parsing
 * itself logs nothing; LoadHordeLoadout reads the asset and logs the messages, a failed read among
 * them.
 */
#include "game/levels/HordeLoadout.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/skills/SkillId.h"

namespace game {

HordeLoadout ParseHordeLoadout(std::string_view text) {
    HordeLoadout loadout;
    const auto json = engine::json::Parse(text);
    // Broken JSON and a wrong shape end alike, with no skills and one message.
    if (!json || !json->is_object() || !json->contains("skills") || !(*json)["skills"].is_array()) {
        loadout.rejected.push_back("the horde loadout has no 'skills' array");
        return loadout;
    }
    for (const auto& item : (*json)["skills"]) {
        // The type is tested first, so that only a string is read as one. A number such as 7 is
        // rejected as '7', since dump writes out the JSON value.
        if (!item.is_string() || !SkillIdFromClassName(item.get<std::string>())) {
            loadout.rejected.push_back("'" + item.dump() + "' is not a skill's class name");
            continue;
        }
        loadout.skills.push_back(item.get<std::string>());
    }
    return loadout;
}

HordeLoadout LoadHordeLoadout() {
    HordeLoadout loadout;
    std::string why;
    if (const auto text = engine::files::ReadAllText(engine::files::AssetPath(kHordeLoadoutAsset), &why))
        loadout = ParseHordeLoadout(*text);
    else
        loadout.rejected.push_back(std::string(kHordeLoadoutAsset) + " " + why);
    for (const std::string& line : loadout.rejected) engine::Log::Error("Horde loadout: " + line + ".");
    return loadout;
}

}  // namespace game
