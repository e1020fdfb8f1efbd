// The save file read from any bytes: no crash; a record it accepts is written in a form that
// reads back whole and equal.
#include "engine/platform/Json.h"
#include "fuzz/FuzzSupport.h"
#include "game/levels/SaveData.h"
#include "game/levels/SaveSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    game::SaveData fresh;
    fresh.characterLevel = 1;
    fresh.currentHealth = 100;
    bool damaged = false;
    const auto record = game::SaveSystem::Read(fuzz::Text(data, size), fresh, "savegame.json", damaged);
    if (!record) return 0;
    bool again = false;
    const auto back = game::SaveSystem::Read(engine::json::Pretty(record->ToJson()), fresh, "savegame.json", again);
    if (!back || again) fuzz::Broken("a record the game accepted was saved in a form it rejects");
    if (!(*back == *record)) fuzz::Broken("a saved record read back different");
    return 0;
}
