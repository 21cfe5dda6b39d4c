#pragma once
// BaseRope: a rope hanging from a target (the hose from the gun). It builds its chain straight
// back from the target when it wakes, and after every frame's updates moves its pinned points
// with the target and runs one simulation step. The spline path along the chain and the tube
// mesh around that path only feed the picture, so they are built when asked for, not per frame.
//
// Contract:
// - At set-up point i stands _pointDistance * i behind TargetPos() along world -z, dropped from
//   the target's height towards the ground by _heightCurve(i / n); the first _firstFreezePoints
//   points and the last one are pinned. _pointCount below 2 throws std::invalid_argument.
// - Each frame: the pinned points move rigidly by TargetPos() - first point; then one step;
//   then the line renderer on the same object (optional) takes the chain's points and _mesh
//   (when set) stands on the first point.
// - Spline() and TubeMesh() answer for the chain as it stands: whatever the chain did since they
//   were last built (the frames' steps, InitRope, MarkTubeChanged after editing
//   _tubeGenerator), they are rebuilt when next asked for, and not before. The tube renderer
//   asks when the scene is drawn (RopeTubeRenderer), so a frame that is not drawn builds
//   neither. UpdateSpline() rebuilds both at once.
// - Without a target the rope hangs from _offset. The tube is made when the rope wakes, for
//   _tubeRenderer when one is set. A frame allocates nothing; a rebuild reuses the path's and
//   the tube's storage.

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
class Transform;
}  // namespace Engine

namespace Zorbit {

class RopeTubeRenderer;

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
    RopeTubeRenderer* _tubeRenderer = nullptr;
    Engine::AnimationCurve _heightCurve;
    RopeSimulator _rope;

    glm::vec3 TargetPos() const;
    // The path through the chain's points.
    const Engine::SplinePath& Spline();
    Engine::LineRenderer* Line();
    RopeSimulator& Rope() { return _rope; }
    // The tube mesh drawn by _tubeRenderer (null until the rope wakes, and without a renderer).
    const std::shared_ptr<Engine::Mesh>& TubeMesh();
    // After editing _tubeGenerator (its size keys, say): the tube is rebuilt when next asked for.
    void MarkTubeChanged() { _tubeStale = true; }

    void InitRope();
    void UpdateSpline();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void CopyChain();
    void RebuildPath();
    void RebuildTube();

    Engine::SplinePath _spline;
    Engine::LineRenderer* _line = nullptr;
    bool _lineLooked = false;
    bool _pathStale = true;
    bool _tubeStale = true;
    std::vector<glm::vec3> _positions;
    Engine::MeshData _tubeData;  // the arrays the tube had before its last rebuild
    std::shared_ptr<Engine::Mesh> _tube;
};

}  // namespace Zorbit
