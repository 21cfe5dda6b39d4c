/*
 * Filters each message by a minimum level and hands the rest to one replaceable sink. Sink and
 * level sit in a single function-local state, created on first use. LogCapture borrows both for
 * its lifetime, so nested captures must end in reverse order of creation.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {

namespace {

void StderrSink(LogLevel level, std::string_view message) {
    // A string_view need not end in a null character, so the length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()),
                 message.data());
}

struct LogState {
    Log::Sink sink = StderrSink;
    LogLevel minimum = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    // Relies on the enumerators ascending in severity.
    if (level < s.minimum) return;
    s.sink(level, message);
}

void Log::SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}
LogLevel Log::MinimumLevel() {
    return State().minimum;
}

Log::Sink Log::SetSink(Sink sink) {
    auto& s = State();
    Sink previous = std::move(s.sink);
    // Swapping an empty sink for the stderr one means Write always has something to call.
    s.sink = sink ? std::move(sink) : Sink(StderrSink);
    return previous;
}

LogCapture::LogCapture() : _previousLevel(Log::MinimumLevel()) {
    Log::SetMinimumLevel(LogLevel::Debug);
    // The text is copied because the view may not outlive the call.
    _previous = Log::SetSink([this](LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(_previous));
    Log::SetMinimumLevel(_previousLevel);
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    int n = 0;
    for (const auto& line : _lines) {
        // The default empty fragment is found in every text, so it counts all lines of that level.
        if (line.level == level && line.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace Engine
