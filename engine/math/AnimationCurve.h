#pragma once
// A designer curve: keyframes with tangents, evaluated with a cubic Hermite between
// neighbouring keys. Before the first key and after the last the curve holds their values;
// an empty curve is 0 everywhere. An infinite tangent on either side of a span makes it a
// step: the span holds its left key's value until the next key.
//
// JSON: {"keys":[{"time":t,"value":v,"inTangent":i,"outTangent":o}, ...]}; tangents may be
// omitted (0) or given as "Infinity" / "-Infinity". Wrong shapes throw
// std::invalid_argument naming the offending key, so content checks can report it.

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key, value per unit time
    float outTangent = 0.0f;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys at equal times keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1); a single key when t0 == t1.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: eases out of v0 and into v1.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    // Inserts keeping time order (after existing keys at the same time); returns its index.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    // Time of the first and last key; 0 for an empty curve.
    float StartTime() const;
    float EndTime() const;

private:
    std::vector<Keyframe> _keys;
};

void to_json(nlohmann::json& j, const AnimationCurve& curve);
void from_json(const nlohmann::json& j, AnimationCurve& curve);

}  // namespace Engine
