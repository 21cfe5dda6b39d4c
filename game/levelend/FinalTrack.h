#pragma once
// FinalTrack: one final track of a level (a level carries a list; one is used per level end):
// the camera poses of the preparation and of the boss, and the boss at the end of the track.
// Inactive in the level template. Its obstacles, chests and multiplier planes arrive with the
// final-track level end.

#include "engine/core/Component.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class FinalTrack : public Engine::Component {
public:
    Engine::Transform* _prepareCameraOverview = nullptr;
    Engine::Transform* _cameraOverview = nullptr;
    Engine::Transform* _bossHead = nullptr;

    Engine::Transform* PrepareCameraOverview() const { return _prepareCameraOverview; }
    Engine::Transform* CameraOverview() const { return _cameraOverview; }
    Engine::Transform* BossHead() const { return _bossHead; }
};

}  // namespace Zorbit
