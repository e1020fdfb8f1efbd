// The preference store read from any bytes: no crash, no hang; what it saves it reads back.
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    fuzz::ClearDataDir();
    // The first byte says whether the bytes are the store or its last good copy.
    const bool asBackup = size > 0 && (data[0] & 1);
    const std::string_view text = size > 0 ? fuzz::Text(data + 1, size - 1) : std::string_view();
    fuzz::WriteFile(fuzz::DataDir() / (asBackup ? engine::Prefs::kBackupName : engine::Prefs::kFileName), text);
    engine::Prefs::Load();
    for (const char* key : {"Coins", "MaxUnlockedLevel", "MusicVolume", "LocaleCode", ""}) {
        (void)engine::Prefs::GetInt(key);
        (void)engine::Prefs::GetFloat(key);
        (void)engine::Prefs::GetString(key);
    }
    engine::Prefs::SetInt("Coins", engine::Prefs::GetInt("Coins") / 2);
    if (!engine::Prefs::Save()) fuzz::Broken("the store could not be saved");
    engine::LogCapture log;
    engine::Prefs::Load();
    if (log.ContainsSubstring("unreadable")) fuzz::Broken("a saved store did not load back");
    engine::Prefs::DeleteAll();
    return 0;
}
