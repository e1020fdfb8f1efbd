#pragma once
// The skills the horde Arena's hero starts with, read from assets/arena/HordeLoadout.json: the
// skill class names of a late run (see the file's "about"). A name that is no skill is left
// out and the reason logged; the others still count.
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr const char* kHordeLoadoutAsset = "arena/HordeLoadout.json";

struct HordeLoadout {
    std::vector<std::string> skills;    // skill class names, in the order they are taken
    std::vector<std::string> rejected;  // one line per value left out
};

HordeLoadout ParseHordeLoadout(std::string_view text);
// Reads and parses the asset, logging each rejection as an error.
HordeLoadout LoadHordeLoadout();

}  // namespace game
