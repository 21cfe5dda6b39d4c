#pragma once
// Log: one line per message, with a level. The default sink writes to stderr; tests
// and the debug console install their own sink. Messages below the minimum level are
// dropped before reaching the sink.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* ToString(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    // Replaces the sink; an empty sink restores the stderr one. Returns the previous.
    static Sink SetSink(Sink sink);
};

// Collects log lines while alive (tests): restores the previous sink on destruction.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return _lines; }
    // Lines at `level` whose text contains `fragment`.
    int Count(LogLevel level, std::string_view fragment = {}) const;

private:
    std::vector<Line> _lines;
    Log::Sink _previous;
    LogLevel _previousLevel;
};

}  // namespace Engine
