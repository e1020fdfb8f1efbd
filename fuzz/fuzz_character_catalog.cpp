// The character catalogue read from any bytes: no crash, and every id it keeps is unique.
#include <set>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/meta/CharacterCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    std::set<std::string> ids;
    for (const auto& c : game::CharacterCatalog::Parse(fuzz::Text(data, size), "characters/characters.json"))
        if (!ids.insert(c->characterId).second) fuzz::Broken("a repeated character id was kept");
    return 0;
}
