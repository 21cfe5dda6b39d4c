#pragma once
// AnalyticsLog: analytics events appended as JSON lines to one file, one object per
// line: {"time": seconds since start-up (real time), "frame": frame count, "kind": ...,
// "fields": {...}}. Nothing is sent anywhere.
//
// - Each event is appended and the file closed at once, so a killed process loses no
//   recorded line.
// - A failure to open or write logs one warning and recording continues (the next
//   success re-arms the warning). An empty path records nothing.

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform {

class AnalyticsLog {
public:
    explicit AnalyticsLog(std::filesystem::path file = {}) : _file(std::move(file)) {}

    void Record(std::string_view kind, nlohmann::json fields);
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    bool _warned = false;
};

}  // namespace Platform
