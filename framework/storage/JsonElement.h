#pragma once
// JsonElement: one element of a stored list, as the engine's serialiser writes it: numbers,
// booleans and strings as themselves, enumerations as their underlying integer.
//
// Read is strict, so a damaged text is noticed instead of half-read: an integer needs a JSON
// integer within the type's range, a float any JSON number within the float range, a bool a JSON
// boolean, a string a JSON string. Other types go through nlohmann's from_json. Read returns
// false, leaving `out` as it was, when the element does not fit. Kind() names what was expected.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace DEZ::JsonElement {

template <class T>
nlohmann::json Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return nlohmann::json(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return nlohmann::json(value);
    }
}

template <class T>
bool Read(const nlohmann::json& json, T& out) {
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!Read(json, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_unsigned()) {
            auto value = json.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
            out = static_cast<T>(value);
            return true;
        }
        if (!json.is_number_integer()) return false;
        auto value = json.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (value < 0) return false;
            if (static_cast<std::uint64_t>(value) > std::numeric_limits<T>::max()) return false;
        } else {
            if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
                return false;
            }
        }
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return false;
        auto value = json.get<double>();
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        out = json.get<std::string>();
        return true;
    } else {
        try {
            out = json.get<T>();
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }
}

template <class T>
const char* Kind() {
    if constexpr (std::is_enum_v<T>) {
        return Kind<std::underlying_type_t<T>>();
    } else if constexpr (std::is_same_v<T, bool>) {
        return "a boolean";
    } else if constexpr (std::is_integral_v<T>) {
        return "an integer in range";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number in range";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a string";
    } else {
        return "a value of the element type";
    }
}

}  // namespace DEZ::JsonElement
