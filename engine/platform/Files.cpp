#include "engine/platform/Files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "engine/core/Log.h"

namespace engine::files {
namespace fs = std::filesystem;
namespace {
struct State {
    fs::path dataDir;
    bool dataDirReady = false;
    fs::path assetsDir;
    long writeFault = -1;
};
State& S() {
    static State s;
    return s;
}

fs::path FindAssetsDir() {
    if (const char* env = std::getenv("SWARMBOUND_ASSETS")) return env;
    // Next to the binary's build folder, or the source tree when run from it.
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    for (fs::path p = ec ? fs::current_path() : exe.parent_path(); !p.empty(); p = p.parent_path()) {
        if (fs::exists(p / "assets" / "input", ec)) return p / "assets";
        if (p == p.root_path()) break;
    }
#ifdef SWARMBOUND_SOURCE_DIR
    return fs::path(SWARMBOUND_SOURCE_DIR) / "assets";
#else
    return fs::current_path() / "assets";
#endif
}
}  // namespace

fs::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "swarmbound";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/swarmbound";
    return fs::current_path() / "swarmbound-data";
}

void SetDataDir(const fs::path& dir) {
    S().dataDir = dir;
    S().dataDirReady = false;
}

const fs::path& DataDir() {
    State& s = S();
    if (s.dataDir.empty()) s.dataDir = DefaultDataDir();
    if (!s.dataDirReady) {
        std::error_code ec;
        fs::create_directories(s.dataDir, ec);
        if (ec) Log::Error("Could not create the data folder " + s.dataDir.string() + ": " + ec.message());
        s.dataDirReady = true;
    }
    return s.dataDir;
}

fs::path DataPath(std::string_view fileName) { return DataDir() / fs::path(fileName); }

void SetAssetsDir(const fs::path& dir) { S().assetsDir = dir; }

const fs::path& AssetsDir() {
    if (S().assetsDir.empty()) S().assetsDir = FindAssetsDir();
    return S().assetsDir;
}

fs::path AssetPath(std::string_view relative) { return AssetsDir() / fs::path(relative); }

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> ReadAllText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool WriteAllTextAtomically(const fs::path& path, std::string_view text) {
    fs::path tmp = path;
    tmp += ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        Log::Error("Could not write " + path.string() + ": cannot create " + tmp.string());
        return false;
    }
    size_t toWrite = text.size();
    bool faulted = false;
    State& s = S();
    if (s.writeFault >= 0) {
        toWrite = std::min(toWrite, static_cast<size_t>(s.writeFault));
        faulted = true;
        s.writeFault = -1;
    }
    size_t written = std::fwrite(text.data(), 1, toWrite, f);
    bool ok = !faulted && written == text.size() && std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        Log::Error("Could not write " + path.string() + ": the write failed; the previous file is kept");
        return false;
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        Log::Error("Could not write " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool Delete(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

std::optional<fs::path> MoveAside(const fs::path& path) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path target = path;
        target += ".corrupt-" + std::to_string(n);
        if (fs::exists(target, ec)) continue;
        fs::rename(path, target, ec);
        if (ec) return std::nullopt;
        return target;
    }
    return std::nullopt;
}

void InjectWriteFaultForTests(long failAfterBytes) { S().writeFault = failAfterBytes; }

}  // namespace engine::files
