#pragma once
// Files in the data folder. Every file the game writes goes through WriteAllTextAtomically:
// the text goes to a temporary file that is flushed to disk and then renamed over the old
// one, so a crash or a failed write never leaves a half-written file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// Files read as streams rather than loaded whole (the menus' background videos): "streaming"
// in the assets folder.
std::filesystem::path StreamingAssetsDir();

bool Exists(const std::filesystem::path& path);

// No file the game reads is anywhere near this; a device or a runaway file stops here
// instead of filling memory.
inline constexpr size_t kMaxReadBytes = 16u << 20;

// Nothing when the path is missing, a folder, unreadable or larger than maxBytes; `why`
// (if given) then says which, in words fit for a log line ("is a folder, not a file").
std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::string* why = nullptr,
                                       size_t maxBytes = kMaxReadBytes);
// Returns false (and logs an error) when the text could not be written; the old file is intact.
bool WriteAllTextAtomically(const std::filesystem::path& path, std::string_view text);
bool Delete(const std::filesystem::path& path);
// Renames a damaged file to "<name>.corrupt-<n>" beside it and returns the new path.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
// The same name, but the file stays in place: for a file that still loads in part and will
// be overwritten by the next save.
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& path);

// Files that must change together: after WriteAllTogether returns, or after a crash at any
// moment of it followed by FinishInterruptedWrites, either every file holds its new text or
// every file holds its old one. The texts go first into one journal in the data folder
// (written atomically, so it exists whole or not at all); once the journal is there the
// change is decided, and the files are then written one by one and the journal removed.
struct FileText {
    std::filesystem::path path;  // a file in the data folder
    std::string text;
};
inline constexpr const char* kJournalName = "pending-writes.journal";
bool WriteAllTogether(const std::vector<FileText>& files);
// Completes a change whose journal survived a crash; called before the data folder is read.
void FinishInterruptedWrites();

// Test hook: the next WriteAllTogether stops as a crash would, in the middle of step `step`:
// step 0 writes the journal, steps 1..n the files in order, step n + 1 removes the journal.
// Negative turns it off.
void StopNextGroupWriteForTests(int step);

// Test hook: the next write fails after this many bytes (as a crash or full disk would),
// leaving its temporary file behind. Negative turns the fault off.
void InjectWriteFaultForTests(long failAfterBytes);

}  // namespace engine::files
