#pragma once
// Game log with levels and pluggable sinks. The game's quoted diagnostics are emitted
// through here verbatim; tests attach a LogCapture to assert exact texts.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Parses "error|warning|info|debug"; returns false for anything else.
bool ParseLogLevel(std::string_view text, LogLevel& out);
const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);
    // Whether a message at this level reaches anyone (stderr or a sink): a per-frame message
    // worth building only then is guarded with it.
    static bool Wants(LogLevel level);

    // The stderr sink prints messages at or above this level (default: warning).
    static void SetStderrLevel(LogLevel level);
    static LogLevel StderrLevel();

    // Extra sinks receive every message at every level. Returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
};

// Records every message while alive; used by tests.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Contains(std::string_view exact) const;
    bool Contains(LogLevel level, std::string_view exact) const;
    bool ContainsSubstring(std::string_view part) const;
    int Count(std::string_view exact) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    int token_;
};

}  // namespace engine
