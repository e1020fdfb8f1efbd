#pragma once
// The playable characters, read once from assets/characters/characters.json and kept for the
// launch. Each entry's pictures and clips are drawn from its look recipe once the file has
// been read whole.
// A row that cannot be used (an unknown weapon, a missing id, a bad colour) is reported with
// the file and field and left out; the rest of the catalogue still loads. An unreadable file
// leaves the built-in fire spirit alone, so a hero always exists.
#include <string_view>

#include "game/meta/CharacterData.h"

namespace game {

class CharacterCatalog {
public:
    static const CharacterList& All();
    // Null when no character has this id.
    static std::shared_ptr<CharacterData> Find(std::string_view characterId);
    // Reads a catalogue text (for tests and the loader); `file` names it in messages. The
    // records hold their look recipes; their pictures are left empty.
    static CharacterList Parse(std::string_view text, std::string_view file);
};

}  // namespace game
