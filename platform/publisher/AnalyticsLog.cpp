/*
 * Turns each event into one JSON line and hands it to the console or to a file opened for that
 * event alone, with failures reported once per run of failures.
 */
#include "platform/publisher/AnalyticsLog.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Platform {

void AnalyticsLog::Record(std::string_view kind, nlohmann::json fields) {
    if (_file.empty() && !_toStandardOutput) return;
    // A null fields value is written as an empty object, so "fields" holds an object even for an
    // event without details.
    nlohmann::json line = {
        {"time", Engine::Time::RealtimeSinceStartup()},
        {"frame", Engine::Time::FrameCount()},
        {"kind", kind},
        {"fields", fields.is_null() ? nlohmann::json::object() : std::move(fields)},
    };
    // Replacement of bad UTF-8 keeps one stray byte in a name from losing the event.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (_toStandardOutput) {
        std::printf("analytics: %s\n", text.c_str());
        std::fflush(stdout);
        return;
    }
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    // Tested after the flush, so a failed open, write or flush is caught by this one check.
    if (!out) {
        if (!_warned) {
            Engine::Log::Warning("analytics: cannot append to " + _file.string() +
                                 "; events are dropped until it works");
        }
        _warned = true;
        return;
    }
    _warned = false;
}

}  // namespace Platform
