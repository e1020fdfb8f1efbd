// A journal of an interrupted save, damaged in any way: finishing it never crashes and never
// writes outside the data folder.
#include <filesystem>

#include "engine/platform/Files.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    fuzz::ClearDataDir();
    fuzz::WriteFile(fuzz::DataDir() / engine::files::kJournalName, fuzz::Text(data, size));
    engine::files::FinishInterruptedWrites();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(fuzz::DataDir().parent_path(), ec))
        if (e.path() != fuzz::DataDir() && e.path() != fuzz::AssetsDir()) fuzz::Broken("wrote outside the data folder");
    return 0;
}
