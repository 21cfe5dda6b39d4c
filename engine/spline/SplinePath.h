#pragma once
// A smooth path through control points (Catmull-Rom, centripetal by default) that starts
// on the first point and ends on the last, leaving and arriving along the first and last
// chords. Positions along it are addressed by percent:
// the fraction of its arc length, 0..1, always clamped. An arc-length table built by
// SetPoints makes percent uniform in distance and lets Project search the whole path.
//
// Edges: no points is a path of length 0 at the origin; one point (or points that all
// coincide) is a path of length 0 at that point. Consecutive coincident points are merged.
// Where the path has no direction (length 0) forward is (0,0,1).

#include <span>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/spline/SplineSample.h"

namespace Engine {

class SplinePath {
public:
    enum class Kind {
        Centripetal,  // knots spaced by sqrt(distance): no cusps or loops on uneven spacing
        Uniform,      // knots spaced equally: the classic curve, rounder on even spacing
    };

    SplinePath() = default;
    explicit SplinePath(std::vector<glm::vec3> points, Kind kind = Kind::Centripetal);

    // Both rebuild the curve and its arc-length table. AssignPoints copies into this path's
    // storage, so a per-frame call with no more points than before does not allocate.
    void SetPoints(std::vector<glm::vec3> points);
    void AssignPoints(std::span<const glm::vec3> points);
    const std::vector<glm::vec3>& Points() const { return _points; }
    void SetKind(Kind kind);
    Kind GetKind() const { return _kind; }

    // One size per control point, interpolated along the path (a missing entry is 1).
    void SetSizes(std::vector<float> sizes) { _sizes = std::move(sizes); }
    const std::vector<float>& Sizes() const { return _sizes; }
    float EvaluateSize(float percent) const;  // 1 when no sizes are set

    float Length() const { return _length; }

    glm::vec3 Evaluate(float percent) const;
    glm::vec3 EvaluateTangent(float percent) const;  // unit
    // Forward is the tangent; up is as close to `up` as the tangent allows.
    glm::quat EvaluateRotation(float percent, const glm::vec3& up = {0.0f, 1.0f, 0.0f}) const;
    glm::vec3 EvaluateRight(float percent, const glm::vec3& up = {0.0f, 1.0f, 0.0f}) const;
    SplineSample Sample(float percent, const glm::vec3& up = {0.0f, 1.0f, 0.0f}) const;

    // The percent reached by moving `distance` world units along the path from
    // `fromPercent` (negative moves backwards), clamped to 0..1.
    float Travel(float fromPercent, float distance) const;
    // Percent of the point on the path nearest to `point`, searched over the whole path
    // (cost: one pass over the spans' bounds, then the table's 32 entries of each span that
    // may hold a nearer point than the best found so far).
    float Project(const glm::vec3& point) const;

private:
    struct Segment {
        glm::vec3 p0, p1;  // ends
        glm::vec3 m0, m1;  // Hermite tangents for a local parameter 0..1
    };
    struct TableEntry {
        float distance;  // arc length from the start
        float u;         // segment index + local parameter
        glm::vec3 position;
    };
    // A sphere holding one span's table polyline.
    struct SpanBounds {
        glm::vec3 centre;
        float radius;
    };

    void Rebuild();
    float ParameterAt(float percent) const;
    float DistanceAtParameter(float u) const;
    glm::vec3 PositionAt(float u) const;
    glm::vec3 DerivativeAt(float u) const;
    glm::vec3 TangentAt(float u) const;

    std::vector<glm::vec3> _points;
    std::vector<float> _sizes;
    Kind _kind = Kind::Centripetal;

    std::vector<glm::vec3> _curve;  // _points without consecutive duplicates
    std::vector<int> _source;       // index in _points of each _curve point
    std::vector<Segment> _segments;
    std::vector<TableEntry> _table;
    std::vector<SpanBounds> _bounds;  // one per segment, over its table entries
    float _length = 0.0f;
};

}  // namespace Engine
