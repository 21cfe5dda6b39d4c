/*
 * Turns a point list into a triangle strip-like ribbon, two vertices per point, widened at right
 * angles to both the line and the view direction. Setters only store inputs and raise a version;
 * BuildMesh compares that version, the transform's version and the camera position with those of
 * the last build and regenerates the arrays when one differs. Draw its result with MeshMatrix,
 * since the vertices stay in the points' own space.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

void LineRenderer::SetPositions(std::span<const glm::vec3> points) {
    _points.assign(points.begin(), points.end());
    Changed();
}

void LineRenderer::SetPosition(int index, const glm::vec3& point) {
    if (index < 0 || index >= PositionCount()) return;
    _points[static_cast<std::size_t>(index)] = point;
    Changed();
}

void LineRenderer::SetUseWorldSpace(bool world) {
    _worldSpace = world;
    Changed();
}

void LineRenderer::SetWidth(float startWidth, float endWidth) {
    _startWidth = startWidth;
    _endWidth = endWidth;
    // WidthAt prefers a curve with keys, so it is emptied here to let the two widths apply.
    _widthCurve = {};
    Changed();
}

void LineRenderer::SetWidthCurve(AnimationCurve curve, float multiplier) {
    _widthCurve = std::move(curve);
    _widthMultiplier = multiplier;
    Changed();
}

void LineRenderer::SetColors(const glm::vec4& startColor, const glm::vec4& endColor) {
    _startColor = startColor;
    _endColor = endColor;
    Changed();
}

float LineRenderer::WidthAt(float t) const {
    if (!_widthCurve.Empty()) return _widthCurve.Evaluate(t) * _widthMultiplier;
    return _startWidth + (_endWidth - _startWidth) * std::clamp(t, 0.0f, 1.0f);
}

glm::mat4 LineRenderer::MeshMatrix() const {
    return _worldSpace ? glm::mat4(1.0f) : GetTransform().LocalToWorldMatrix();
}

const Mesh& LineRenderer::BuildMesh(const glm::vec3& cameraPosition) {
    // World-space points ignore the transform, so a constant 0 keeps object movement from forcing
    // rebuilds.
    const std::uint64_t transformVersion = _worldSpace ? 0 : GetTransform().ChangeVersion();
    if (_builtVersion == _inputVersion && _builtTransform == transformVersion &&
        _builtCamera == cameraPosition) {
        return _mesh;
    }
    _builtVersion = _inputVersion;
    _builtTransform = transformVersion;
    _builtCamera = cameraPosition;

    // A single point counts as none, which empties every array and keeps n - 1 below from
    // wrapping.
    const std::size_t n = _points.size() >= 2 ? _points.size() : 0;
    // resize() keeps the capacity, so a stable point count never allocates.
    _mesh.positions.resize(n * 2);
    _mesh.normals.resize(n * 2);
    _mesh.uvs.resize(n * 2);
    _mesh.colors.resize(n * 2);
    _mesh.indices.resize(n >= 2 ? (n - 1) * 6 : 0);
    _arc.resize(n);
    if (n == 0) {
        _mesh.MarkChanged();
        return _mesh;
    }

    float total = 0.0f;
    _arc[0] = 0.0f;
    for (std::size_t i = 1; i < n; ++i) {
        total += glm::length(_points[i] - _points[i - 1]);
        _arc[i] = total;
    }
    // Lengths become fractions: points at x = 0, 1 and 4 give 0, 0.25 and 1. If all points
    // coincide, the index spreads them evenly instead of dividing by zero.
    for (std::size_t i = 0; i < n; ++i) {
        _arc[i] =
            total > 0.0f ? _arc[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
    }

    // The eye must be in the same space as the points before the two are subtracted.
    const glm::vec3 eye =
        _worldSpace ? cameraPosition : GetTransform().InverseTransformPoint(cameraPosition);
    glm::vec3 lastSide(1.0f, 0.0f, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3& p = _points[i];
        // Inner points use the direction between both neighbours, which smooths corners; the
        // clamped indices make the end points use their only segment.
        glm::vec3 tangent = _points[std::min(i + 1, n - 1)] - _points[i > 0 ? i - 1 : 0];
        const glm::vec3 toEye = eye - p;
        glm::vec3 side = glm::cross(tangent, toEye);
        const float sideLength = glm::length(side);
        // A segment pointing at the viewer (or of zero length) keeps the last side.
        side = sideLength > 1e-6f ? side / sideLength : lastSide;
        lastSide = side;
        const float eyeLength = glm::length(toEye);
        const glm::vec3 normal = eyeLength > 1e-6f ? toEye / eyeLength : glm::vec3(0, 0, -1);
        const float half = WidthAt(_arc[i]) * 0.5f;
        const glm::vec4 color = Color::Lerp(_startColor, _endColor, _arc[i]);
        const std::size_t a = i * 2, b = a + 1;
        _mesh.positions[a] = p - side * half;
        _mesh.positions[b] = p + side * half;
        _mesh.normals[a] = _mesh.normals[b] = normal;
        _mesh.uvs[a] = {_arc[i], 0.0f};
        _mesh.uvs[b] = {_arc[i], 1.0f};
        _mesh.colors[a] = _mesh.colors[b] = color;
    }
    // Front faces towards the viewer: (A_k, B_k, A_k+1) and (B_k, B_k+1, A_k+1), with A on
    // the -side and B on the +side of cross(tangent, toEye).
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const auto a0 = static_cast<std::uint32_t>(i * 2);
        // Neighbouring segments share vertices: segment 1 emits 2, 3, 4 and 3, 5, 4.
        const std::uint32_t b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
        std::uint32_t* out = &_mesh.indices[i * 6];
        out[0] = a0;
        out[1] = b0;
        out[2] = a1;
        out[3] = b0;
        out[4] = b1;
        out[5] = a1;
    }
    _mesh.MarkChanged();
    return _mesh;
}

Bounds LineRenderer::WorldBounds() const {
    Bounds local;
    float widest = 0.0f;
    for (std::size_t i = 0; i < _points.size(); ++i) local.Encapsulate(_points[i]);
    // Too few points draw nothing, so even a lone point returns default bounds.
    if (_points.size() < 2) return {};
    widest = std::max({WidthAt(0.0f), WidthAt(1.0f), _widthCurve.Empty() ? 0.0f : WidthAt(0.5f)});
    // A curve may peak between the sampled fractions, so its keys count too; a key of 2 with
    // multiplier 0.5 gives width 1.
    for (const Keyframe& k : _widthCurve.Keys())
        widest = std::max(widest, k.value * _widthMultiplier);
    // The ribbon turns with the viewer, who is unknown here, so half the width pads every axis.
    local.min -= glm::vec3(widest * 0.5f);
    local.max += glm::vec3(widest * 0.5f);
    return _worldSpace ? local : TransformBounds(local, GetTransform().LocalToWorldMatrix());
}

}  // namespace Engine
