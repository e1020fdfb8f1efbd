/*
 * Gives a fuzzing process its own folders, points the engine's file layer at them and silences its
 * log. Setup has to run before the folder helpers are used, and a filled gData marks it as done,
 * so later calls return at once.
 */
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace fuzz {
namespace {
std::filesystem::path gData, gAssets;
}

void Setup() {
    if (!gData.empty()) return;
    // Memory-backed where there is such a folder: the store's saves flush to disk every time.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    const auto root = base / ("swarmbound-fuzz-" + std::to_string(::getpid()));
    gData = root / "data";
    gAssets = root / "assets";
    std::filesystem::create_directories(gData);
    std::filesystem::create_directories(gAssets / "locale" / "en");
    engine::files::SetDataDir(gData);
    engine::files::SetAssetsDir(gAssets);
    // Every rejection is logged; printing them would be most of the run's time.
    engine::Log::SetStderrLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
    // Registered after gData was constructed, so it runs before gData is destroyed. It removes the
    // parent, and with it both folders; abort skips exit handlers.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(gData.parent_path(), ec);
    });
}

const std::filesystem::path& DataDir() { return gData; }
const std::filesystem::path& AssetsDir() { return gAssets; }

void ClearDataDir() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(gData, ec)) std::filesystem::remove_all(e.path(), ec);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // a loader opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Broken(const char* what) {
    std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
    // Aborting makes the fuzzer report the current input as a crash.
    std::abort();
}

}  // namespace fuzz
