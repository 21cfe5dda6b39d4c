/*
 * Simulates a chain of points and derives a line, a spline path and a tube mesh from it. InitRope
 * fills the simulator, and LateUpdate moves and steps it, marking path and tube stale. Data flows
 * one way, from chain to _positions to spline to tube, and the two stale flags let the accessors
 * rebuild only the part that is out of date.
 */
#include "game/shooting/BaseRope.h"

#include <stdexcept>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "game/shooting/RopeTubeRenderer.h"

namespace Zorbit {

glm::vec3 BaseRope::TargetPos() const {
    return (_target ? _target->Position() : glm::vec3(0.0f)) + _offset;
}

Engine::LineRenderer* BaseRope::Line() {
    // The flag records that the lookup was done, so an object without a line renderer is not
    // searched again every frame.
    if (!_lineLooked) {
        _line = GetGameObject().GetComponent<Engine::LineRenderer>();
        _lineLooked = true;
    }
    return _line;
}

void BaseRope::Awake() {
    // Must come before UpdateSpline, which copies the chain into _positions, sized here.
    InitRope();
    if (_tubeRenderer) _tubeRenderer->SetRope(this);
    UpdateSpline();
}

void BaseRope::InitRope() {
    if (_pointCount < 2) throw std::invalid_argument("Invalid points");
    const glm::vec3 target = TargetPos();
    const float n = static_cast<float>(_pointCount);
    std::vector<RopeSimulator::Point> points;
    points.reserve(static_cast<std::size_t>(_pointCount));
    for (int i = 0; i < _pointCount; ++i) {
        glm::vec3 position =
            target + glm::vec3(0.0f, 0.0f, -1.0f) * _pointDistance * static_cast<float>(i);
        // The curve value blends from the target's height (0) to the ground (1): with the target
        // at y 2, a value of 0.25 gives 1.5. As i stops at _pointCount - 1, the curve is read up
        // to 29/30 for 30 points, never at 1.
        position.y = glm::mix(target.y, 0.0f, _heightCurve.Evaluate(static_cast<float>(i) / n));
        const bool locked = i < _firstFreezePoints || i == _pointCount - 1;
        points.emplace_back(position, locked);
    }
    _rope.SetPoints(std::move(points));
    _positions.resize(static_cast<std::size_t>(_pointCount));
    _pathStale = _tubeStale = true;
}

void BaseRope::LateUpdate() {
    // Measured from the first point's current position, so the offset covers exactly what the
    // target moved away from it.
    _rope.Move(TargetPos() - _rope.FirstPoint().Position);
    _rope.Simulate();
    _pathStale = _tubeStale = true;
    if (Engine::LineRenderer* line = Line()) {
        // Refreshes _positions for the line only; the spline has not taken them yet, so _pathStale
        // stays set.
        CopyChain();
        line->SetPositions(_positions);
    }
    // The scene renderer only asks a tube with something to draw: an empty one (a chain of
    // length 0) is rebuilt here until it has.
    if (_tube && _tube->indices.empty()) RebuildTube();
    if (_mesh) _mesh->SetPosition(_rope.FirstPoint().Position);
}

const Engine::SplinePath& BaseRope::Spline() {
    if (_pathStale) RebuildPath();
    return _spline;
}

const std::shared_ptr<Engine::Mesh>& BaseRope::TubeMesh() {
    if (_tubeStale && _tube) RebuildTube();
    return _tube;
}

void BaseRope::UpdateSpline() {
    // Clears _pathStale, so the RebuildTube at the end reuses this path instead of building it
    // twice.
    RebuildPath();
    if (Engine::LineRenderer* line = Line()) line->SetPositions(_positions);
    if (!_tubeRenderer) return;
    if (!_tube) {
        _tube = std::make_shared<Engine::Mesh>();
        _tube->name = "Hose";
        _tubeRenderer->SetMesh(_tube);
    }
    RebuildTube();
}

void BaseRope::CopyChain() {
    const auto points = _rope.Points();
    for (std::size_t i = 0; i < points.size() && i < _positions.size(); ++i) {
        _positions[i] = points[i].Position;
    }
}

void BaseRope::RebuildPath() {
    CopyChain();
    _spline.AssignPoints(_positions);
    _pathStale = false;
}

void BaseRope::RebuildTube() {
    if (_pathStale) RebuildPath();
    // The new tube goes into the arrays the mesh had before, which are then swapped in: no
    // copy, and no allocation once both sets have grown to the tube's size.
    Engine::TubeMesh::Generate(_spline, _tubeGenerator, _tubeData);
    // After the swaps _tubeData holds the previous tube, whose storage the next Generate fills.
    // All four arrays must be swapped together, or indices would refer to another tube's vertices.
    _tube->positions.swap(_tubeData.positions);
    _tube->normals.swap(_tubeData.normals);
    _tube->uvs.swap(_tubeData.uvs);
    _tube->indices.swap(_tubeData.indices);
    _tube->MarkChanged();
    _tubeStale = false;
}

}  // namespace Zorbit
