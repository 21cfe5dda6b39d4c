#pragma once
// BaseRope: a rope hanging from a target (the hose from the gun). It builds its chain straight
// back from the target when it wakes, and after every frame's updates moves its pinned points
// with the target, runs one simulation step, and copies the points into its line renderer, its
// spline path and the tube mesh built along that path.
//
// Contract:
// - At set-up point i stands _pointDistance * i behind TargetPos() along world -z, dropped from
//   the target's height towards the ground by _heightCurve(i / n); the first _firstFreezePoints
//   points and the last one are pinned. _pointCount below 2 throws std::invalid_argument.
// - Each frame: the pinned points move rigidly by TargetPos() - first point; then one step;
//   then UpdateSpline(); then _mesh (when set) stands on the first point.
// - Without a target the rope hangs from _offset. The line renderer on the same object is
//   optional; the tube is drawn by _tubeRenderer when one is set. A frame allocates nothing in
//   the simulation; the path and the tube reuse their storage.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/spline/MeshData.h"
#include "engine/spline/SplinePath.h"
#include "engine/spline/TubeMesh.h"
#include "game/shooting/RopeSimulator.h"

namespace Engine {
class LineRenderer;
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Zorbit {

class BaseRope : public Engine::Component {
public:
    // --- Set with the scene ---
    float _pointDistance = 0.25f;
    int _pointCount = 30;
    int _firstFreezePoints = 1;
    Engine::Transform* _target = nullptr;
    glm::vec3 _offset{0.0f};
    Engine::Transform* _mesh = nullptr;
    Engine::TubeMesh::Settings _tubeGenerator;
    Engine::MeshRenderer* _tubeRenderer = nullptr;
    Engine::AnimationCurve _heightCurve;
    RopeSimulator _rope;

    glm::vec3 TargetPos() const;
    const Engine::SplinePath& Spline() const { return _spline; }
    Engine::LineRenderer* Line();
    RopeSimulator& Rope() { return _rope; }
    // The tube mesh drawn by _tubeRenderer (null before the first UpdateSpline).
    const std::shared_ptr<Engine::Mesh>& TubeMesh() const { return _tube; }

    void InitRope();
    void UpdateSpline();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::SplinePath _spline;
    Engine::LineRenderer* _line = nullptr;
    bool _lineLooked = false;
    std::vector<glm::vec3> _positions;
    Engine::MeshData _tubeData;
    std::shared_ptr<Engine::Mesh> _tube;
};

}  // namespace Zorbit
