#include "engine/spline/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Engine {

namespace {

// Table samples per segment. Chord sums then undershoot a segment's length by about
// (bend / kSubdivisions)^2 / 24, under 0.01 % for a quarter-circle segment.
constexpr int kSubdivisions = 32;
constexpr float kMergeDistance = 1e-5f;
constexpr glm::vec3 kDefaultForward{0.0f, 0.0f, 1.0f};

// Knot interval of a Catmull-Rom span: distance^alpha, never 0 (points are merged first).
float KnotInterval(const glm::vec3& a, const glm::vec3& b, float alpha) {
    return std::max(std::pow(glm::length(b - a), alpha), 1e-6f);
}

// Closest point on segment ab to p, as a fraction of ab.
float ClosestFraction(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    const glm::vec3 ab = b - a;
    const float sqrLength = glm::dot(ab, ab);
    if (sqrLength <= 0.0f) return 0.0f;
    return Mathf::Clamp01(glm::dot(p - a, ab) / sqrLength);
}

float SqrDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = b - a;
    return glm::dot(d, d);
}

}  // namespace

SplinePath::SplinePath(std::vector<glm::vec3> points, Kind kind) : _kind(kind) {
    SetPoints(std::move(points));
}

void SplinePath::SetPoints(std::vector<glm::vec3> points) {
    _points = std::move(points);
    Rebuild();
}

void SplinePath::AssignPoints(std::span<const glm::vec3> points) {
    _points.assign(points.begin(), points.end());
    Rebuild();
}

void SplinePath::SetKind(Kind kind) {
    _kind = kind;
    Rebuild();
}

void SplinePath::Rebuild() {
    _curve.clear();
    _source.clear();
    for (std::size_t i = 0; i < _points.size(); ++i) {
        if (!_curve.empty() &&
            SqrDistance(_curve.back(), _points[i]) <= kMergeDistance * kMergeDistance) {
            continue;
        }
        _curve.push_back(_points[i]);
        _source.push_back(static_cast<int>(i));
    }

    _segments.clear();
    _table.clear();
    _bounds.clear();
    _length = 0.0f;
    const std::size_t count = _curve.size();
    if (count < 2) {
        _table.push_back({0.0f, 0.0f, count == 1 ? _curve.front() : glm::vec3(0.0f)});
        return;
    }

    // Phantom points mirror the second and second-last points through the ends, so the end
    // spans leave and arrive along their chords and the path ends exactly on the end points.
    const float alpha = _kind == Kind::Centripetal ? 0.5f : 0.0f;
    auto point = [&](std::ptrdiff_t i) -> glm::vec3 {
        const auto n = static_cast<std::ptrdiff_t>(count);
        if (i < 0) return 2.0f * _curve[0] - _curve[1];
        if (i >= n) return 2.0f * _curve[count - 1] - _curve[count - 2];
        return _curve[static_cast<std::size_t>(i)];
    };
    for (std::ptrdiff_t i = 0; i + 1 < static_cast<std::ptrdiff_t>(count); ++i) {
        const glm::vec3 q0 = point(i - 1), q1 = point(i), q2 = point(i + 1), q3 = point(i + 2);
        const float d0 = KnotInterval(q0, q1, alpha);
        const float d1 = KnotInterval(q1, q2, alpha);
        const float d2 = KnotInterval(q2, q3, alpha);
        // Non-uniform Catmull-Rom tangents, rescaled to the span's own 0..1 parameter.
        const glm::vec3 m1 = ((q1 - q0) / d0 - (q2 - q0) / (d0 + d1) + (q2 - q1) / d1) * d1;
        const glm::vec3 m2 = ((q2 - q1) / d1 - (q3 - q1) / (d1 + d2) + (q3 - q2) / d2) * d1;
        _segments.push_back({q1, q2, m1, m2});
    }

    _table.reserve(_segments.size() * kSubdivisions + 1);
    _table.push_back({0.0f, 0.0f, _curve.front()});
    _bounds.reserve(_segments.size());
    for (std::size_t s = 0; s < _segments.size(); ++s) {
        glm::vec3 low = _table.back().position, high = low;
        for (int k = 1; k <= kSubdivisions; ++k) {
            const float u = static_cast<float>(s) + static_cast<float>(k) / kSubdivisions;
            const glm::vec3 position = PositionAt(u);
            _length += glm::length(position - _table.back().position);
            _table.push_back({_length, u, position});
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        // The polyline lies in the convex hull of its entries, so in any sphere holding them.
        const glm::vec3 centre = 0.5f * (low + high);
        float sqrRadius = 0.0f;
        for (std::size_t i = _table.size() - 1 - static_cast<std::size_t>(kSubdivisions);
             i < _table.size(); ++i) {
            sqrRadius = std::max(sqrRadius, SqrDistance(centre, _table[i].position));
        }
        _bounds.push_back({centre, std::sqrt(sqrRadius)});
    }
}

float SplinePath::ParameterAt(float percent) const {
    if (_length <= 0.0f) return 0.0f;
    const float distance = Mathf::Clamp01(percent) * _length;
    const auto next =
        std::lower_bound(_table.begin() + 1, _table.end() - 1, distance,
                         [](const TableEntry& entry, float d) { return entry.distance < d; });
    const TableEntry& b = *next;
    const TableEntry& a = *(next - 1);
    const float span = b.distance - a.distance;
    const float f = span > 0.0f ? (distance - a.distance) / span : 0.0f;
    return a.u + (b.u - a.u) * Mathf::Clamp01(f);
}

float SplinePath::DistanceAtParameter(float u) const {
    if (_table.size() < 2) return 0.0f;
    const float scaled = u * kSubdivisions;
    const auto last = static_cast<float>(_table.size() - 2);
    const std::size_t i = static_cast<std::size_t>(std::clamp(std::floor(scaled), 0.0f, last));
    const float f = Mathf::Clamp01(scaled - static_cast<float>(i));
    return Mathf::LerpUnclamped(_table[i].distance, _table[i + 1].distance, f);
}

glm::vec3 SplinePath::PositionAt(float u) const {
    if (_segments.empty()) return _table.empty() ? glm::vec3(0.0f) : _table.front().position;
    const auto last = static_cast<float>(_segments.size() - 1);
    const float index = std::clamp(std::floor(u), 0.0f, last);
    const Segment& s = _segments[static_cast<std::size_t>(index)];
    const float t = Mathf::Clamp01(u - index);
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * s.p0 + (t3 - 2 * t2 + t) * s.m0 + (-2 * t3 + 3 * t2) * s.p1 +
           (t3 - t2) * s.m1;
}

glm::vec3 SplinePath::DerivativeAt(float u) const {
    if (_segments.empty()) return glm::vec3(0.0f);
    const auto last = static_cast<float>(_segments.size() - 1);
    const float index = std::clamp(std::floor(u), 0.0f, last);
    const Segment& s = _segments[static_cast<std::size_t>(index)];
    const float t = Mathf::Clamp01(u - index);
    const float t2 = t * t;
    return (6 * t2 - 6 * t) * s.p0 + (3 * t2 - 4 * t + 1) * s.m0 + (-6 * t2 + 6 * t) * s.p1 +
           (3 * t2 - 2 * t) * s.m1;
}

glm::vec3 SplinePath::TangentAt(float u) const {
    const glm::vec3 d = DerivativeAt(u);
    const float length = glm::length(d);
    if (length > 1e-7f) return d / length;
    if (_segments.empty()) return kDefaultForward;
    // A zero derivative (a span whose tangents cancel) falls back to the span's chord.
    const auto last = static_cast<float>(_segments.size() - 1);
    const Segment& s = _segments[static_cast<std::size_t>(std::clamp(std::floor(u), 0.0f, last))];
    return glm::normalize(s.p1 - s.p0);
}

float SplinePath::EvaluateSize(float percent) const {
    if (_sizes.empty() || _source.empty()) return 1.0f;
    auto size = [&](std::size_t curveIndex) {
        const auto i = static_cast<std::size_t>(_source[curveIndex]);
        return i < _sizes.size() ? _sizes[i] : 1.0f;
    };
    if (_segments.empty()) return size(0);
    const float u = ParameterAt(percent);
    const auto last = static_cast<float>(_segments.size() - 1);
    const float index = std::clamp(std::floor(u), 0.0f, last);
    const auto i = static_cast<std::size_t>(index);
    return Mathf::Lerp(size(i), size(i + 1), u - index);
}

glm::vec3 SplinePath::Evaluate(float percent) const {
    return PositionAt(ParameterAt(percent));
}

glm::vec3 SplinePath::EvaluateTangent(float percent) const {
    return TangentAt(ParameterAt(percent));
}

glm::quat SplinePath::EvaluateRotation(float percent, const glm::vec3& up) const {
    return Quaternion::LookRotation(EvaluateTangent(percent), up);
}

glm::vec3 SplinePath::EvaluateRight(float percent, const glm::vec3& up) const {
    return EvaluateRotation(percent, up) * glm::vec3(1.0f, 0.0f, 0.0f);
}

SplineSample SplinePath::Sample(float percent, const glm::vec3& up) const {
    SplineSample sample;
    sample.percent = Mathf::Clamp01(percent);
    const float u = ParameterAt(sample.percent);
    sample.position = PositionAt(u);
    sample.forward = TangentAt(u);
    sample.rotation = Quaternion::LookRotation(sample.forward, up);
    sample.up = sample.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    sample.right = sample.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    return sample;
}

float SplinePath::Travel(float fromPercent, float distance) const {
    const float from = Mathf::Clamp01(fromPercent);
    if (_length <= 0.0f) return from;
    return Mathf::Clamp01((from * _length + distance) / _length);
}

float SplinePath::Project(const glm::vec3& point) const {
    if (_length <= 0.0f) return 0.0f;
    // Coarse: the nearest point on the table's polyline, over the whole path, so a fold
    // that passes close by cannot trap the search in a local minimum. Of equally near table
    // steps the first wins. The span nearest by its bounds is read first; after it, a span
    // whose bounds lie farther than the best found cannot hold a nearer step and is passed
    // over (with a margin well above float rounding at the path's scale).
    std::size_t best = 0;
    float bestFraction = 0.0f;
    float bestSqr = std::numeric_limits<float>::infinity();
    auto readSpan = [&](std::size_t s) {
        const std::size_t first = s * static_cast<std::size_t>(kSubdivisions);
        for (std::size_t i = first; i < first + static_cast<std::size_t>(kSubdivisions); ++i) {
            const float f = ClosestFraction(_table[i].position, _table[i + 1].position, point);
            const float sqr =
                SqrDistance(point, glm::mix(_table[i].position, _table[i + 1].position, f));
            if (sqr < bestSqr || (sqr == bestSqr && i < best)) {
                bestSqr = sqr;
                best = i;
                bestFraction = f;
            }
        }
    };
    // How near a span's polyline can come to the point, never above the true figure.
    const float scale = glm::length(point);
    auto nearest = [&](const SpanBounds& b) {
        const float toCentre = glm::length(point - b.centre);
        const float margin = 1e-4f * (1.0f + scale + glm::length(b.centre) + b.radius);
        return toCentre - b.radius - margin;
    };
    std::size_t first = 0;
    float firstNearest = std::numeric_limits<float>::infinity();
    for (std::size_t s = 0; s < _bounds.size(); ++s) {
        const float n = nearest(_bounds[s]);
        if (n < firstNearest) {
            firstNearest = n;
            first = s;
        }
    }
    readSpan(first);
    for (std::size_t s = 0; s < _bounds.size(); ++s) {
        if (s == first) continue;
        const float n = nearest(_bounds[s]);
        if (n > 0.0f && n * n > bestSqr) continue;
        readSpan(s);
    }
    // Refine on the curve itself within the neighbouring table steps (golden section).
    const float coarseU = Mathf::LerpUnclamped(_table[best].u, _table[best + 1].u, bestFraction);
    const float windowLo = _table[best == 0 ? 0 : best - 1].u;
    const float windowHi = _table[std::min(best + 2, _table.size() - 1)].u;
    float lo = windowLo;
    float hi = windowHi;
    constexpr float kInvPhi = 0.6180339887f;
    float x1 = hi - kInvPhi * (hi - lo);
    float x2 = lo + kInvPhi * (hi - lo);
    float f1 = SqrDistance(PositionAt(x1), point);
    float f2 = SqrDistance(PositionAt(x2), point);
    for (int iteration = 0; iteration < 40 && hi - lo > 1e-7f; ++iteration) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kInvPhi * (hi - lo);
            f1 = SqrDistance(PositionAt(x1), point);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kInvPhi * (hi - lo);
            f2 = SqrDistance(PositionAt(x2), point);
        }
    }
    // The window's ends stay candidates: at the path's ends the nearest point is the end
    // itself, which the bracketing search only approaches.
    const float candidates[] = {coarseU, 0.5f * (lo + hi), windowLo, windowHi};
    float u = coarseU;
    float uSqr = std::numeric_limits<float>::infinity();
    for (const float candidate : candidates) {
        const float sqr = SqrDistance(PositionAt(candidate), point);
        if (sqr < uSqr) {
            uSqr = sqr;
            u = candidate;
        }
    }
    return Mathf::Clamp01(DistanceAtParameter(u) / _length);
}

}  // namespace Engine
