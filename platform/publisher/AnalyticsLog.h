#pragma once
// AnalyticsLog: analytics events written as JSON lines, one object per line: {"time": seconds
// since start-up (real time), "frame": frame count, "kind": ..., "fields": {...}}, appended to
// one file or printed on standard output (a web page's console). Nothing is sent anywhere.
//
// - Each event is appended and the file closed at once, so a killed process loses no
//   recorded line.
// - A failure to open or write logs one warning and recording continues (the next
//   success re-arms the warning). An empty path records nothing.
// - ToStandardOutput(): every event is printed as one line, "analytics: " and the object,
//   instead of going to the file.

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform {

class AnalyticsLog {
public:
    explicit AnalyticsLog(std::filesystem::path file = {}) : _file(std::move(file)) {}
    static AnalyticsLog ToStandardOutput() {
        AnalyticsLog log;
        log._toStandardOutput = true;
        return log;
    }

    void Record(std::string_view kind, nlohmann::json fields);
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    bool _toStandardOutput = false;
    bool _warned = false;
};

}  // namespace Platform
