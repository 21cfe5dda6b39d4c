/*
 * Evaluates a float range and converts it to and from JSON, with key lookup left to
 * MinMaxJson::Find.
 */
#include "engine/math/MinMaxFloat.h"

#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/MinMaxJson.h"

namespace Engine {

namespace {

float ReadEnd(const nlohmann::json& j, const std::string& end) {
    const nlohmann::json* value = MinMaxJson::Find(j, end);
    if (value == nullptr) return 0.0f;
    // Only an absent key counts as 0; a null or a string under it throws.
    if (!value->is_number()) throw std::invalid_argument(end + ": expected a number");
    return value->get<float>();
}

}  // namespace

float MinMaxFloat::Evaluate(float f) const {
    return Mathf::Lerp(_min, _max, f);
}

void to_json(nlohmann::json& j, const MinMaxFloat& range) {
    j = nlohmann::json{{"min", range._min}, {"max", range._max}};
}

void from_json(const nlohmann::json& j, MinMaxFloat& range) {
    // Both ends are read before the assignment, so a throw leaves range unchanged.
    range = MinMaxFloat{ReadEnd(j, "min"), ReadEnd(j, "max")};
}

}  // namespace Engine
