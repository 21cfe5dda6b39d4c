/*
 * Answers typed reads from one JSON object, made of the built-in defaults with the file's keys
 * laid over them. Each getter goes through Find, which first calls Refresh, so an edited file
 * takes effect at the next read. Refresh compares the file's stamp with the last one seen and
 * calls Load only when they differ. A value that cannot be converted to the wanted type gives the
 * caller's default and a warning.
 */
#include "platform/publisher/RemoteConfig.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"

namespace Platform {

namespace {

using nlohmann::json;

// Numeric text ("3", "2.5", "-1e3") becomes the number; anything else stays as it is.
json Numeric(const json& value) {
    if (!value.is_string()) return value;
    Engine::Json::ReadResult parsed =
        Engine::Json::ParseOr(value.get_ref<const std::string&>(), nullptr);
    // Text that parses to something other than a number, such as "true", is returned unchanged as
    // a string.
    return parsed.Ok() && parsed.value.is_number() ? parsed.value : value;
}

// Accepts whole numbers that fit an int: 3, 3.0 and "3" all give 3, while 2.5 and 3000000000 give
// nothing.
std::optional<int> ToInt(const json& raw) {
    const json value = Numeric(raw);
    // is_number_integer is also true for unsigned values, so these are excluded here and checked
    // in their own branch, where a huge one cannot wrap to a negative number.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto i = value.get<std::int64_t>();
        if (i >= INT_MIN && i <= INT_MAX) return static_cast<int>(i);
    } else if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(u);
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && std::trunc(d) == d && d >= INT_MIN && d <= INT_MAX) {
            return static_cast<int>(d);
        }
    }
    return std::nullopt;
}

std::optional<double> ToDouble(const json& raw) {
    const json value = Numeric(raw);
    if (value.is_number()) return value.get<double>();
    return std::nullopt;
}

// Takes true and false, the same words as text, and the numbers 0 and 1, also as text. "1" gives
// true; 2 or "yes" gives nothing.
std::optional<bool> ToBool(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        if (s == "true") return true;
        if (s == "false") return false;
    }
    const std::optional<double> d = ToDouble(value);
    if (d && (*d == 0.0 || *d == 1.0)) return *d == 1.0;
    return std::nullopt;
}

std::optional<std::string> ToText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::nullopt;
}

}  // namespace

// Defaults that are not an object are replaced by an empty one, since lookups and merging work on
// keys. The first Refresh loads the file before any getter can be called.
RemoteConfig::RemoteConfig(std::filesystem::path file, nlohmann::json defaults)
    : _file(std::move(file)),
      _defaults(defaults.is_object() ? std::move(defaults) : json::object()),
      _values(_defaults) {
    Refresh();
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue) {
    const json* value = Find(key);
    if (!value) return defaultValue;
    if (auto b = ToBool(*value)) return *b;
    WarnMismatch(key, *value, "a bool");
    return defaultValue;
}

int RemoteConfig::GetInt(std::string_view key, int defaultValue) {
    const json* value = Find(key);
    if (!value) return defaultValue;
    if (auto i = ToInt(*value)) return *i;
    WarnMismatch(key, *value, "an int");
    return defaultValue;
}

double RemoteConfig::GetDouble(std::string_view key, double defaultValue) {
    const json* value = Find(key);
    if (!value) return defaultValue;
    if (auto d = ToDouble(*value)) return *d;
    WarnMismatch(key, *value, "a number");
    return defaultValue;
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view defaultValue) {
    const json* value = Find(key);
    if (!value) return std::string(defaultValue);
    if (auto s = ToText(*value)) return *s;
    WarnMismatch(key, *value, "a string");
    return std::string(defaultValue);
}

void RemoteConfig::Refresh() {
    if (_file.empty()) return;
    // _seen is empty until the first load, so that load happens whatever the file's state.
    if (_seen && *_seen == Look()) return;
    Load();
}

const nlohmann::json* RemoteConfig::Find(std::string_view key) {
    Refresh();
    auto it = _values.find(key);
    // A JSON null counts as no value. A null in the file therefore hides a built-in default, and
    // the getter returns its own defaultValue. The returned pointer leads into _values, so it must
    // not be kept past the next Refresh.
    if (it == _values.end() || it->is_null()) return nullptr;
    return &*it;
}

void RemoteConfig::WarnMismatch(std::string_view key, const nlohmann::json& value,
                                const char* wanted) {
    // Keys are remembered whatever type was asked for, so a key read every frame warns once until
    // a load clears the set.
    if (!_warnedKeys.emplace(key).second) return;
    Engine::Log::Warning("remote config: '" + std::string(key) + "' is " + value.dump() + ", not " +
                         wanted + "; using the default");
}

RemoteConfig::Stamp RemoteConfig::Look() const {
    Stamp stamp;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(_file, ec)) return stamp;
    stamp.modified = std::filesystem::last_write_time(_file, ec);
    if (ec) return stamp;
    stamp.size = std::filesystem::file_size(_file, ec);
    if (ec) return stamp;
    // Set last, so a file that vanishes or cannot be queried between these calls is treated as
    // absent.
    stamp.exists = true;
    return stamp;
}

void RemoteConfig::Load() {
    const bool hadFile = _seen && _seen->exists;
    // The stamp is taken before reading, so a write that lands during the read shows up as a
    // change next time. It also stays set when parsing fails, so bad text is reported once and not
    // parsed again until the stamp changes.
    _seen = Look();
    if (!_seen->exists) {
        if (hadFile) {
            Engine::Log::Info("remote config: " + _file.string() +
                              " is gone; using built-in values");
        }
        _values = _defaults;
        _warnedKeys.clear();
        return;
    }
    std::ifstream in(_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        Engine::Log::Warning("remote config: cannot read " + _file.string() +
                             "; keeping the previous values");
        return;
    }
    Engine::Json::ReadResult read = Engine::Json::ParseOr(text.str(), nullptr);
    if (!read.Ok()) {
        Engine::Log::Warning("remote config: " + _file.string() + " is not valid JSON (" +
                             read.error + "); keeping the previous values");
        return;
    }
    json parsed = std::move(read.value);
    if (!parsed.is_object()) {
        Engine::Log::Warning("remote config: " + _file.string() +
                             " must hold a JSON object of keys to values; keeping the "
                             "previous values");
        return;
    }
    // Merging starts from the defaults, not from the current values, so a key removed from the
    // file returns to its built-in value. With defaults a=1, b=2, a file holding b=5 gives a=1,
    // b=5, and an empty object gives a=1, b=2 again.
    json values = _defaults;
    values.update(parsed);
    _values = std::move(values);
    _warnedKeys.clear();
    Engine::Log::Debug("remote config: read " + std::to_string(parsed.size()) + " values from " +
                       _file.string());
}

}  // namespace Platform
