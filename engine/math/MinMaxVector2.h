#pragma once
// MinMaxFloat for 2D values: Evaluate(f) interpolates both components at f clamped to 0..1.
// JSON: {"min":v,"max":v} ("_min"/"_max" accepted too) where v is {"x":..,"y":..} or [x, y].

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace Engine {

struct MinMaxVector2 {
    glm::vec2 _min{0.0f};
    glm::vec2 _max{0.0f};

    glm::vec2 Evaluate(float f) const;
};

void to_json(nlohmann::json& j, const MinMaxVector2& range);
void from_json(const nlohmann::json& j, MinMaxVector2& range);

}  // namespace Engine
