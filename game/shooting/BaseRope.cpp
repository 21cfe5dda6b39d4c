#include "game/shooting/BaseRope.h"

#include <stdexcept>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Zorbit {

glm::vec3 BaseRope::TargetPos() const {
    return (_target ? _target->Position() : glm::vec3(0.0f)) + _offset;
}

Engine::LineRenderer* BaseRope::Line() {
    if (!_lineLooked) {
        _line = GetGameObject().GetComponent<Engine::LineRenderer>();
        _lineLooked = true;
    }
    return _line;
}

void BaseRope::Awake() {
    InitRope();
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
        position.y = glm::mix(target.y, 0.0f, _heightCurve.Evaluate(static_cast<float>(i) / n));
        const bool locked = i < _firstFreezePoints || i == _pointCount - 1;
        points.emplace_back(position, locked);
    }
    _rope.SetPoints(std::move(points));
    _positions.resize(static_cast<std::size_t>(_pointCount));
}

void BaseRope::LateUpdate() {
    _rope.Move(TargetPos() - _rope.FirstPoint().Position);
    _rope.Simulate();
    UpdateSpline();
    if (_mesh) _mesh->SetPosition(_rope.FirstPoint().Position);
}

void BaseRope::UpdateSpline() {
    const auto points = _rope.Points();
    for (std::size_t i = 0; i < points.size() && i < _positions.size(); ++i) {
        _positions[i] = points[i].Position;
    }
    if (Engine::LineRenderer* line = Line()) line->SetPositions(_positions);
    _spline.AssignPoints(_positions);
    if (!_tubeRenderer) return;
    Engine::TubeMesh::Generate(_spline, _tubeGenerator, _tubeData);
    if (!_tube) {
        _tube = std::make_shared<Engine::Mesh>();
        _tube->name = "Hose";
        _tubeRenderer->SetMesh(_tube);
    }
    _tube->positions.assign(_tubeData.positions.begin(), _tubeData.positions.end());
    _tube->normals.assign(_tubeData.normals.begin(), _tubeData.normals.end());
    _tube->uvs.assign(_tubeData.uvs.begin(), _tubeData.uvs.end());
    _tube->indices.assign(_tubeData.indices.begin(), _tubeData.indices.end());
    _tube->MarkChanged();
}

}  // namespace Zorbit
