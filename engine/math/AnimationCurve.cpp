/*
 * Keeps keyframes sorted by time and evaluates between neighbours with a cubic Hermite curve,
 * holding the end values outside the range. The constructor and AddKey both maintain the order
 * that the binary searches in Evaluate and AddKey depend on. The JSON functions convert curves
 * both ways, writing infinite tangents, which mean a step, as strings.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

nlohmann::json TangentToJson(float tangent) {
    // JSON numbers cannot express infinity, so it travels as text that ReadNumber turns back.
    if (std::isinf(tangent)) return tangent > 0.0f ? "Infinity" : "-Infinity";
    return tangent;
}

// Required fields must be numbers. Optional ones, used for the tangents, default to 0 when absent
// and also accept the infinity strings; anything else throws with the field's path, such as
// "keys[2].time: missing".
float ReadNumber(const nlohmann::json& key, const char* field, const std::string& where,
                 bool required) {
    const auto it = key.find(field);
    if (it == key.end()) {
        if (required) throw std::invalid_argument(where + "." + field + ": missing");
        return 0.0f;
    }
    if (it->is_number()) return it->get<float>();
    if (!required && it->is_string()) {
        const auto& text = it->get_ref<const std::string&>();
        if (text == "Infinity" || text == "+Infinity")
            return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    throw std::invalid_argument(where + "." + field + ": expected a number" +
                                (required ? "" : " or \"Infinity\"/\"-Infinity\""));
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys with equal times keep their given order, which decides the value on each
    // side of a jump.
    std::stable_sort(_keys.begin(), _keys.end(), ByTime);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // A zero-length span would divide by zero below, so it becomes a single key holding v0.
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}});
    const float slope = (v1 - v0) / (t1 - t0);
    // Both tangents facing the span equal the slope, which makes the cubic a straight line: from
    // (0, 0) to (2, 10) the slope is 5 and time 1 gives 5.
    return AnimationCurve({Keyframe{t0, v0, 0.0f, slope}, Keyframe{t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}});
    return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return Linear(t0, value, t1, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // NaN is caught here because it compares false with everything and would slip past both range
    // checks.
    if (std::isnan(time) || time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // First key strictly after `time`; the span is [next - 1, next].
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{time}, ByTime);
    // The range checks above leave a key on both sides, so next is neither begin nor end. With
    // keys at 0, 1, 1, 2, time 1 picks the second key at 1 as k0.
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float dt = k1.time - k0.time;  // > 0: k0 is the last key at or before `time`
    // An infinite tangent on either side of the span holds k0's value until k1's time. It must be
    // tested before the blend, where infinity would spoil the sum.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights: h00 and h01 blend the values and sum to 1, h10 and h11 blend the tangents.
    // EaseInOut(0, 0, 1, 1) at 0.25 has flat tangents, so the result is h01, 0.15625.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the 0..1 span.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // A key with an existing time goes after its equals, as in the constructor. Indices of later
    // keys shift up by one.
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key, ByTime);
    const auto inserted = _keys.insert(at, key);  // may reallocate: take begin() after it
    return static_cast<int>(inserted - _keys.begin());
}

float AnimationCurve::StartTime() const {
    return _keys.empty() ? 0.0f : _keys.front().time;
}
float AnimationCurve::EndTime() const {
    return _keys.empty() ? 0.0f : _keys.back().time;
}

void to_json(nlohmann::json& j, const AnimationCurve& curve) {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : curve.Keys()) {
        keys.push_back({{"time", k.time},
                        {"value", k.value},
                        {"inTangent", TangentToJson(k.inTangent)},
                        {"outTangent", TangentToJson(k.outTangent)}});
    }
    j = nlohmann::json{{"keys", std::move(keys)}};
}

// The curve is assigned only once all keys have been read, so a throw leaves it unchanged. Keys
// may come in any time order, because the constructor sorts them.
void from_json(const nlohmann::json& j, AnimationCurve& curve) {
    if (!j.is_object()) throw std::invalid_argument("expected an object with \"keys\"");
    const auto keysIt = j.find("keys");
    if (keysIt == j.end() || !keysIt->is_array()) {
        throw std::invalid_argument("keys: expected an array of keyframes");
    }
    std::vector<Keyframe> keys;
    keys.reserve(keysIt->size());
    for (std::size_t i = 0; i < keysIt->size(); ++i) {
        const nlohmann::json& key = (*keysIt)[i];
        const std::string where = "keys[" + std::to_string(i) + "]";
        if (!key.is_object()) throw std::invalid_argument(where + ": expected an object");
        // Braced initialisation reads the fields left to right, so the first bad one in this order
        // is the one reported.
        keys.push_back(Keyframe{ReadNumber(key, "time", where, true),
                                ReadNumber(key, "value", where, true),
                                ReadNumber(key, "inTangent", where, false),
                                ReadNumber(key, "outTangent", where, false)});
    }
    curve = AnimationCurve(std::move(keys));
}

}  // namespace Engine
