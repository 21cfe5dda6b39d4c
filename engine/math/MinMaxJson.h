#pragma once
// Internal to engine/math: reading the two ends of a MinMax range from JSON.

#include <string>

#include <nlohmann/json.hpp>

namespace Engine::MinMaxJson {

// The value under "min" (or "_min"; `end` is "min" or "max"); nullptr when absent.
// Throws std::invalid_argument when `j` is not an object.
const nlohmann::json* Find(const nlohmann::json& j, const std::string& end);

}  // namespace Engine::MinMaxJson
