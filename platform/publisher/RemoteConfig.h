#pragma once
// RemoteConfig: remote variables read from a JSON object file (key -> value).
//
// - Values are the built-in defaults overlaid by the file's keys.
// - The file is looked at (modification time and size, no read) on every Refresh and
//   every Get; it is re-read only when one of them changed. A missing file is no error:
//   only the built-in defaults are known then (also when a file that was there goes).
// - A malformed file, or one whose top level is not an object, keeps the previous
//   values and logs one warning naming the file and the error (once per change).
// - Reads convert sensibly: an int read of 3.0 is 3; numeric text is read as a number;
//   "true"/"false" and 0/1 read as bools; a string read of a number or bool gives its
//   text. A value that cannot convert (3.5 read as int, an object, a number beyond int
//   range) gives the caller's default and one warning per key until the file changes.
//   An unknown key or a null value gives the default silently.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform {

class RemoteConfig {
public:
    // An empty `file` means no file: only `defaults` (a JSON object) are known.
    explicit RemoteConfig(std::filesystem::path file = {},
                          nlohmann::json defaults = nlohmann::json::object());

    bool GetBool(std::string_view key, bool defaultValue);
    int GetInt(std::string_view key, int defaultValue);
    double GetDouble(std::string_view key, double defaultValue);
    std::string GetString(std::string_view key, std::string_view defaultValue);

    // Re-reads the file if it changed since the last look.
    void Refresh();
    const std::filesystem::path& File() const { return _file; }
    // The merged values currently in force (the debug console lists them).
    const nlohmann::json& Values() const { return _values; }

private:
    struct Stamp {
        bool exists = false;
        std::filesystem::file_time_type modified{};
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };

    const nlohmann::json* Find(std::string_view key);
    void WarnMismatch(std::string_view key, const nlohmann::json& value, const char* wanted);
    Stamp Look() const;
    void Load();

    std::filesystem::path _file;
    nlohmann::json _defaults;
    nlohmann::json _values;
    std::optional<Stamp> _seen;
    std::set<std::string, std::less<>> _warnedKeys;
};

}  // namespace Platform
