#pragma once
// Files in the data folder. Every file the game writes goes through WriteAllTextAtomically:
// the text goes to a temporary file that is flushed to disk and then renamed over the old
// one, so a crash or a failed write never leaves a half-written file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// The data folder: --data-dir, else $XDG_DATA_HOME/swarmbound, else ~/.local/share/swarmbound.
void SetDataDir(const std::filesystem::path& dir);
const std::filesystem::path& DataDir();  // created on first use
std::filesystem::path DataPath(std::string_view fileName);
std::filesystem::path DefaultDataDir();

// The read-only assets folder (levels, locales, input descriptions, streaming assets).
void SetAssetsDir(const std::filesystem::path& dir);
const std::filesystem::path& AssetsDir();
std::filesystem::path AssetPath(std::string_view relative);

bool Exists(const std::filesystem::path& path);
std::optional<std::string> ReadAllText(const std::filesystem::path& path);
// Returns false (and logs an error) when the text could not be written; the old file is intact.
bool WriteAllTextAtomically(const std::filesystem::path& path, std::string_view text);
bool Delete(const std::filesystem::path& path);
// Renames a damaged file to "<name>.corrupt-<n>" beside it and returns the new path.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

// Test hook: the next write fails after this many bytes (as a crash or full disk would),
// leaving its temporary file behind. Negative turns the fault off.
void InjectWriteFaultForTests(long failAfterBytes);

}  // namespace engine::files
