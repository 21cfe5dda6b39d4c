/*
 * Interpolates a 2D range and converts it to and from JSON. Reading takes objects or arrays, but
 * writing produces objects, so a range loaded from arrays is saved in the other form.
 */
#include "engine/math/MinMaxVector2.h"

#include <stdexcept>

#include "engine/math/MinMaxJson.h"
#include "engine/math/Vector2.h"

namespace Engine {

namespace {

glm::vec2 ReadEnd(const nlohmann::json& j, const std::string& end) {
    const nlohmann::json* value = MinMaxJson::Find(j, end);
    if (value == nullptr) return glm::vec2(0.0f);
    // The size is checked before indexing, since a const json array must not be indexed past its
    // end.
    if (value->is_array() && value->size() == 2 && (*value)[0].is_number() &&
        (*value)[1].is_number()) {
        return {(*value)[0].get<float>(), (*value)[1].get<float>()};
    }
    if (value->is_object()) {
        const auto x = value->find("x");
        const auto y = value->find("y");
        // Both components are required: {"x":1} throws, whereas a wholly missing end is (0, 0).
        if (x != value->end() && y != value->end() && x->is_number() && y->is_number()) {
            return {x->get<float>(), y->get<float>()};
        }
    }
    throw std::invalid_argument(end + ": expected {\"x\":number,\"y\":number} or [x, y]");
}

}  // namespace

glm::vec2 MinMaxVector2::Evaluate(float f) const {
    return Vector2::Lerp(_min, _max, f);
}

void to_json(nlohmann::json& j, const MinMaxVector2& range) {
    j = nlohmann::json{{"min", {{"x", range._min.x}, {"y", range._min.y}}},
                       {"max", {{"x", range._max.x}, {"y", range._max.y}}}};
}

void from_json(const nlohmann::json& j, MinMaxVector2& range) {
    // A throw from either end comes before the assignment and leaves range unchanged.
    range = MinMaxVector2{ReadEnd(j, "min"), ReadEnd(j, "max")};
}

}  // namespace Engine
