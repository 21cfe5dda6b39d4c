#pragma once
// A designer range: Evaluate(f) interpolates from _min to _max at f clamped to 0..1 (a
// random f gives a random value in the range). _min may exceed _max; the range then runs
// downwards. JSON: {"min":a,"max":b} ("_min"/"_max" accepted too); a missing end is 0,
// a wrong type throws std::invalid_argument.

#include <nlohmann/json_fwd.hpp>

namespace Engine {

struct MinMaxFloat {
    float _min = 0.0f;
    float _max = 0.0f;

    float Evaluate(float f) const;
};

void to_json(nlohmann::json& j, const MinMaxFloat& range);
void from_json(const nlohmann::json& j, MinMaxFloat& range);

}  // namespace Engine
