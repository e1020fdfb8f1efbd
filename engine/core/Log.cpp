/*
 * Prints a message to stderr when its level reaches a threshold, then hands it to the registered
 * sinks whatever its level. The threshold, the sink list and the token counter share one
 * function-local static, built on first use, so logging also works during static initialization.
 * LogCapture is one such sink: it registers itself on construction, stores copies of what arrives
 * and unregisters on destruction.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
    LogLevel stderrLevel = LogLevel::Warning;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextToken = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

// The match is exact and case-sensitive. When nothing matches, out keeps its old value, so a
// caller can preset a default.
bool ParseLogLevel(std::string_view text, LogLevel& out) {
    if (text == "error") out = LogLevel::Error;
    else if (text == "warning") out = LogLevel::Warning;
    else if (text == "info") out = LogLevel::Info;
    else if (text == "debug") out = LogLevel::Debug;
    else return false;
    return true;
}

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // Relies on the enum values rising with severity: at the default Warning (2), Info (1) is not
    // printed and Error (3) is.
    if (level >= s.stderrLevel) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
    }
    // Sinks may remove themselves while we walk; iterate over a snapshot of the count.
    for (size_t i = 0; i < s.sinks.size(); ++i) {
        // Called through a copy, because a sink that adds or removes sinks can move or destroy the
        // stored function while it is running.
        Sink sink = s.sinks[i].second;
        sink(level, message);
    }
}

bool Log::Wants(LogLevel level) {
    const LogState& s = State();
    // Sinks are not filtered by level, so one attached sink makes even Debug messages wanted.
    return level >= s.stderrLevel || !s.sinks.empty();
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }
LogLevel Log::StderrLevel() { return State().stderrLevel; }

int Log::AddSink(Sink sink) {
    LogState& s = State();
    // A removed sink's token is not handed out again, so a stale token does not remove a newer
    // sink.
    int token = s.nextToken++;
    s.sinks.emplace_back(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    auto& sinks = State().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->first == token) {
            sinks.erase(it);
            return;
        }
    }
}

LogCapture::LogCapture() {
    // The lambda keeps this object's address, which is why LogCapture cannot be copied.
    token_ = Log::AddSink([this](LogLevel level, std::string_view message) {
        // The view is valid only during the call, so the text is copied into the entry.
        entries_.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(token_); }

bool LogCapture::Contains(std::string_view exact) const { return Count(exact) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view exact) const {
    for (const Entry& e : entries_)
        if (e.level == level && e.message == exact) return true;
    return false;
}

bool LogCapture::ContainsSubstring(std::string_view part) const {
    // An empty part matches as soon as one entry exists.
    for (const Entry& e : entries_)
        if (e.message.find(part) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view exact) const {
    int n = 0;
    for (const Entry& e : entries_)
        if (e.message == exact) ++n;
    return n;
}

}  // namespace engine
