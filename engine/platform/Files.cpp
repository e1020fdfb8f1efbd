/*
 * Locates the data and assets folders, reads files up to a size limit and replaces them through a
 * temporary file and a rename. A group of files goes whole into one journal first, then file by
 * file, and the journal is deleted last. FinishInterruptedWrites replays a journal left behind, so
 * it has to run before the data is read. The chosen folders and the test fault live in one static
 * State.
 */
#include "engine/platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "engine/core/Log.h"

namespace engine::files {
namespace fs = std::filesystem;
namespace {
struct State {
    fs::path dataDir;
    bool dataDirReady = false;
    fs::path assetsDir;
    // Bytes the next write may put down before it fails; negative means no fault is armed.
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
    // Climbs from the binary's folder, so /g/build/app tries /g/build and then /g. Without a
    // readable link it climbs from the working directory.
    for (fs::path p = ec ? fs::current_path() : exe.parent_path(); !p.empty(); p = p.parent_path()) {
        if (fs::exists(p / "assets" / "input", ec)) return p / "assets";
        // The parent of "/" is "/" itself, so the empty test alone would never end the loop.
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
    // A variable that is set but empty counts as unset; otherwise the folder would become a
    // relative path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "swarmbound";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/swarmbound";
    return fs::current_path() / "swarmbound-data";
}

void SetDataDir(const fs::path& dir) {
    S().dataDir = dir;
    // The new folder is created by the next DataDir call, not here. An empty dir brings back the
    // default.
    S().dataDirReady = false;
}

const fs::path& DataDir() {
    State& s = S();
    if (s.dataDir.empty()) s.dataDir = DefaultDataDir();
    if (!s.dataDirReady) {
        std::error_code ec;
        fs::create_directories(s.dataDir, ec);
        if (ec) Log::Error("Could not create the data folder " + s.dataDir.string() + ": " + ec.message());
        // Set even after a failure, so the error is logged once per folder and not on each call.
        s.dataDirReady = true;
    }
    return s.dataDir;
}

// fileName must be relative: joining an absolute path with / drops the folder.
fs::path DataPath(std::string_view fileName) { return DataDir() / fs::path(fileName); }

void SetAssetsDir(const fs::path& dir) { S().assetsDir = dir; }

const fs::path& AssetsDir() {
    if (S().assetsDir.empty()) S().assetsDir = FindAssetsDir();
    return S().assetsDir;
}

fs::path AssetPath(std::string_view relative) { return AssetsDir() / fs::path(relative); }

fs::path StreamingAssetsDir() { return AssetsDir() / "streaming"; }

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> ReadAllText(const fs::path& path, std::string* why, size_t maxBytes) {
    auto fail = [why](std::string reason) -> std::optional<std::string> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || status.type() == fs::file_type::not_found) return fail("does not exist");
    // On Linux fopen can open a folder for reading and only the read fails, so folders are caught
    // here.
    if (status.type() == fs::file_type::directory) return fail("is a folder, not a file");
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return fail(std::string("cannot be opened: ") + std::strerror(errno));
    std::string text;
    char buffer[1 << 14];
    bool tooLarge = false, failed = false;
    for (;;) {
        const size_t n = std::fread(buffer, 1, sizeof buffer, f);
        // Compares with the room left and cannot wrap below zero. With maxBytes 20000 the first
        // block of 16384 leaves 3616, so a second block of 4000 is too large; exactly maxBytes
        // bytes still pass.
        if (n > maxBytes - std::min(maxBytes, text.size())) {
            tooLarge = true;
            break;
        }
        text.append(buffer, n);
        // A short block means the end of the file or an error, and only ferror tells which.
        if (n < sizeof buffer) {
            failed = std::ferror(f) != 0;
            break;
        }
    }
    std::fclose(f);
    if (tooLarge) return fail("is larger than " + std::to_string(maxBytes) + " bytes");
    if (failed) return fail("could not be read");
    return text;
}

bool WriteAllTextAtomically(const fs::path& path, std::string_view text) {
    // The temporary file sits beside the target, so the rename stays on one file system and can
    // replace the old file in one step.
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
        // The fault is spent by this write, whatever its length, and does not reach the next one.
        s.writeFault = -1;
    }
    size_t written = std::fwrite(text.data(), 1, toWrite, f);
    // The data has to be on disk before the rename, or a crash could leave the new name pointing
    // at missing text.
    bool ok = !faulted && written == text.size() && std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    // fclose comes first in the expression so that the file is closed even when an earlier step
    // failed.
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

// False covers both a file that was not there and one that could not be removed.
bool Delete(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

std::optional<fs::path> MoveAside(const fs::path& path) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path target = path;
        target += ".corrupt-" + std::to_string(n);
        // rename would silently replace an existing target, so the first free number is taken:
        // with ".corrupt-1" present the file becomes ".corrupt-2".
        if (fs::exists(target, ec)) continue;
        fs::rename(path, target, ec);
        if (ec) return std::nullopt;
        return target;
    }
    return std::nullopt;
}

std::optional<fs::path> CopyAside(const fs::path& path) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path target = path;
        target += ".corrupt-" + std::to_string(n);
        if (fs::exists(target, ec)) continue;
        fs::copy_file(path, target, ec);
        if (ec) return std::nullopt;
        return target;
    }
    return std::nullopt;
}

void InjectWriteFaultForTests(long failAfterBytes) { S().writeFault = failAfterBytes; }

// ------------------------------------------------------------------ writes that go together
//
// The journal: a header line, then per file "<name length> <text length>\n<name><text>\n",
// then "end <count>\n". Names are relative to the journal's folder.
namespace {
constexpr std::string_view kJournalHeader = "swarmbound pending writes 1\n";

// One file a.json holding {} becomes "6 2", a newline, "a.json{}", a newline and "end 1". Lengths
// are in bytes, so a text may itself contain newlines or "end ". Only the file name is kept, so
// each path must lie directly in the journal's folder.
std::string JournalText(const std::vector<FileText>& list) {
    std::string out(kJournalHeader);
    for (const FileText& f : list) {
        const std::string name = f.path.filename().string();
        out += std::to_string(name.size()) + " " + std::to_string(f.text.size()) + "\n" + name + f.text + "\n";
    }
    out += "end " + std::to_string(list.size()) + "\n";
    return out;
}

// Accepts a journal only as a whole: any bad length, missing separator, wrong count or trailing
// byte gives nullopt, so no caller sees part of a list.
std::optional<std::vector<FileText>> ReadJournal(std::string_view text, const fs::path& folder) {
    if (text.substr(0, kJournalHeader.size()) != kJournalHeader) return std::nullopt;
    size_t at = kJournalHeader.size();
    std::vector<FileText> out;
    // Reads digits at `at`, requires `stop` right after them and moves past it. A sign, a space or
    // an overflowing number fails.
    auto readNumber = [&](char stop, size_t& value) {
        const char* first = text.data() + at;
        const char* last = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || ptr == last || *ptr != stop) return false;
        at = static_cast<size_t>(ptr - text.data()) + 1;
        return true;
    };
    // A record starts with a digit, so it cannot be mistaken for the end line.
    while (text.substr(at, 4) != "end ") {
        size_t nameLength = 0, textLength = 0;
        if (!readNumber(' ', nameLength) || !readNumber('\n', textLength)) return std::nullopt;
        // nameLength is checked first, so the subtraction for textLength cannot wrap.
        if (nameLength == 0 || nameLength > text.size() - at || textLength > text.size() - at - nameLength)
            return std::nullopt;
        const std::string name(text.substr(at, nameLength));
        // A name with a slash or a dot name would lead out of the folder.
        if (name.find('/') != std::string::npos || name == "." || name == "..") return std::nullopt;
        at += nameLength;
        out.push_back({folder / name, std::string(text.substr(at, textLength))});
        at += textLength;
        if (at >= text.size() || text[at] != '\n') return std::nullopt;
        ++at;
    }
    at += 4;
    size_t count = 0;
    if (!readNumber('\n', count) || count != out.size() || at != text.size()) return std::nullopt;
    return out;
}

int& GroupStop() {
    static int step = -1;
    return step;
}
}  // namespace

void StopNextGroupWriteForTests(int step) { GroupStop() = step; }

// With two files, step 0 is the journal, 1 and 2 the files, 3 the removal. False at step 0 means
// nothing changed; false later means the files may be mixed until FinishInterruptedWrites runs.
bool WriteAllTogether(const std::vector<FileText>& list) {
    // Taken and reset at once, so a test's stop affects one call only.
    const int stop = std::exchange(GroupStop(), -1);
    const fs::path journal = DataPath(kJournalName);
    // A stop cuts the step's write half way, leaving its temporary file as a crash would.
    auto write = [&](int step, const fs::path& path, const std::string& text) {
        if (step == stop) {
            InjectWriteFaultForTests(static_cast<long>(text.size() / 2));
            WriteAllTextAtomically(path, text);
            return false;
        }
        return WriteAllTextAtomically(path, text);
    };
    if (!write(0, journal, JournalText(list))) return false;
    for (size_t i = 0; i < list.size(); ++i) {
        // Once the journal is down the change is decided: a failed write here is finished
        // from the journal at the next start.
        if (!write(static_cast<int>(i) + 1, list[i].path, list[i].text)) return false;
    }
    if (stop == static_cast<int>(list.size()) + 1) return false;
    // Removed only after the last file: a journal left behind would write these texts over newer
    // ones at the next start.
    Delete(journal);
    return true;
}

// Replaying is repeatable, since each file is written whole from the journal; a crash in here just
// means another replay.
void FinishInterruptedWrites() {
    const fs::path journal = DataPath(kJournalName);
    if (!Exists(journal)) return;
    std::string why;
    const std::optional<std::string> text = ReadAllText(journal, &why);
    const auto list = text ? ReadJournal(*text, journal.parent_path()) : std::nullopt;
    if (!list) {
        // Written atomically, a journal is whole or absent; this one was damaged from outside,
        // and none of its files was touched before it was complete.
        const auto aside = MoveAside(journal);
        Log::Error("The journal of an interrupted save " + journal.string() + " is unreadable; kept it as " +
                   (aside ? aside->string() : std::string("(could not move it)")));
        return;
    }
    for (const FileText& f : *list)
        if (!WriteAllTextAtomically(f.path, f.text)) return;  // tried again at the next start
    Delete(journal);
    Log::Warning("Finished a save that was interrupted: " + std::to_string(list->size()) + " files written");
}

}  // namespace engine::files
