/*
 * Moves a vec3 along straight lines or a curve at even speed, by measuring the path once and then
 * looking points up by distance. Startup reads the start value, builds _points and fills _lengths
 * with the running arc length at each sample. ApplyPass eases the fraction, sends the point found
 * by At to the setter and, if a rotation setter is present, takes a facing direction from two more
 * At calls. At returns a zero vector until Startup has filled _points.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/tween/CatmullRom.h"

namespace Engine {

namespace {
constexpr int kCurveSamples = 24;  // per segment; enough for constant speed to the eye
}

PathTween::PathTween(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
                     std::vector<glm::vec3> waypoints, float duration, PathType type)
    : TypedTween(duration),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _waypoints(std::move(waypoints)),
      _type(type) {}

PathTween::Ptr PathTween::SetOrientation(TweenSetter<glm::quat> setRotation, float lookAhead) {
    if (IsActive()) {
        _setRotation = std::move(setRotation);
        // The lower bound keeps the two points that ApplyPass compares apart; with no distance
        // between them there would be no direction to face.
        _lookAhead = std::clamp(lookAhead, 1e-4f, 0.5f);
    }
    return std::static_pointer_cast<PathTween>(shared_from_this());
}

void PathTween::Startup() {
    const glm::vec3 start = _getter ? _getter() : glm::vec3(0.0f);
    _points.clear();
    _points.push_back(start);
    for (const glm::vec3& w : _waypoints) _points.push_back(Relative() ? start + w : w);
    _samplesPerSegment = _type == PathType::CatmullRom ? kCurveSamples : 1;
    // Entry 0 stands for the start itself, so n segments give n * _samplesPerSegment + 1 entries.
    _lengths.assign(1, 0.0);
    if (_points.size() < 2) return;
    glm::vec3 previous = _points[0];
    for (std::size_t segment = 0; segment + 1 < _points.size(); ++segment) {
        for (int k = 1; k <= _samplesPerSegment; ++k) {
            const float local = static_cast<float>(k) / static_cast<float>(_samplesPerSegment);
            const glm::vec3 p =
                _type == PathType::CatmullRom
                    ? CatmullRom::SegmentOf(_points, segment, local)
                    : _points[segment] + (_points[segment + 1] - _points[segment]) * local;
            _lengths.push_back(_lengths.back() + glm::length(p - previous));
            previous = p;
        }
    }
}

glm::vec3 PathTween::At(double fraction) const {
    if (_points.empty()) return glm::vec3(0.0f);
    // Written as a negated comparison so that a NaN fraction also lands on the start.
    if (_points.size() == 1 || !(fraction > 0.0)) return _points.front();
    if (fraction >= 1.0) return _points.back();
    const double total = _lengths.back();
    if (total <= 0.0) return _points.back();
    const double distance = fraction * total;
    // Finds the sample interval that holds the distance, then interpolates inside it. With linear
    // points at x = 0, 1 and 4, _lengths is 0, 1, 4; fraction 0.5 gives distance 2, so k = 2,
    // within = 1/3 and parameter = 1.33, which is segment 1 at local 0.33, or x = 2.
    const auto upper = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
    const auto k = static_cast<std::size_t>(std::max<std::ptrdiff_t>(
        1, std::min<std::ptrdiff_t>(upper - _lengths.begin(),
                                    static_cast<std::ptrdiff_t>(_lengths.size()) - 1)));
    const double span = _lengths[k] - _lengths[k - 1];
    const double within = span > 0.0 ? (distance - _lengths[k - 1]) / span : 0.0;
    // Sample parameter, measured in samples from the path's start.
    const double parameter = static_cast<double>(k - 1) + within;
    const auto segment =
        std::min(static_cast<std::size_t>(parameter / _samplesPerSegment), _points.size() - 2);
    const float local = static_cast<float>(
        std::clamp(parameter / _samplesPerSegment - static_cast<double>(segment), 0.0, 1.0));
    if (_type == PathType::CatmullRom) return CatmullRom::SegmentOf(_points, segment, local);
    return _points[segment] * (1.0f - local) + _points[segment + 1] * local;
}

void PathTween::ApplyPass(std::int64_t pass, double fraction, bool /*fire*/) {
    const double f = std::clamp(EasedFraction(pass, fraction), 0.0, 1.0);
    glm::vec3 offset(0.0f);
    if (GetLoopType() == LoopType::Incremental && pass > 0 && !_points.empty()) {
        offset = (_points.back() - _points.front()) * static_cast<float>(pass);
    }
    if (_setter) _setter(At(f) + offset);
    if (!_setRotation) return;
    // Near the end the pair of points slides back instead of shrinking: with _lookAhead 0.01 and f
    // = 0.995 it compares 0.99 with 1. The loop offset is left out because it would cancel in the
    // subtraction.
    const double ahead = std::min(1.0, f + _lookAhead);
    glm::vec3 direction = At(ahead) - At(std::max(0.0, ahead - _lookAhead));
    if (IsBackwardPass(pass)) direction = -direction;
    // Where both points coincide the last rotation stays, since a zero vector has no direction.
    if (glm::dot(direction, direction) > 1e-12f) _setRotation(Quaternion::LookRotation(direction));
}

void PathTween::Release() {
    _getter = nullptr;
    _setter = nullptr;
    _setRotation = nullptr;
}

}  // namespace Engine
