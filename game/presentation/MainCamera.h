#pragma once
// MainCamera: the game's component on the camera rig (the main camera's parent). It holds the
// framings of the run, the fly-over and the final track, and decides after every frame's
// updates where the rig stands.
//
// Contract:
// - Framing from a track sample: GetTransformFor(sample, offset, euler) is the sample's
//   position plus the sample's rotation applied to `offset`, turned by the sample's rotation
//   times the Euler angles (degrees). LookTo places the rig there at once.
// - LateUpdate, in this order: (1) with a target transform and CanMoveToTarget, the rig
//   follows that transform with `_finalTrackOffset` turned by its rotation; the rig's height
//   is the turned offset's height alone (the followed transform's height is ignored, so a
//   jumping head does not shake the view); (2) with a Target, LookTo its current sample with
//   the run framing. When both apply, the runner wins.
// - OverviewArena(spline): only when `_overviewArena` or the debug console's LevelendOverview
//   is on; then the runner is no longer followed and the rig looks at the spline's end with the
//   overview framing, and it returns true. Otherwise it returns false and changes nothing.
// - OverviewSpline(spline): with `_overviewLevel` and the debug console's TrackOverview both off
//   it returns an empty sequence (complete on its first step) and the runner stays followed.
//   Otherwise the runner is let go, the rig flies from the spline's end back to its start over
//   `_overviewDuration`, glides to the run framing of the runner's sample taken at the call
//   over `_resetDuration` (out-cubic), and then follows the runner again. The spline is
//   copied, and the sequence dies with the rig.
// - Target() and the followed transform read as null once their objects are destroyed.
// - The light is the first Engine::Light among the rig's descendants (inactive ones
//   included), looked up on first use; Awake sets its local rotation to `_lightRotation`.
//   Without a light the light calls do nothing.
// - CameraService() is the DEZ::CameraService on the rig (else under it); a rig without one
//   is a set-up error (std::logic_error).
//
// The designer fields are public, set with the scene; the defaults are the framings of a
// portrait phone: behind and above the runner, looking down the track.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/spline/SplineSample.h"
#include "engine/tween/Sequence.h"
#include "game/level/Level.h"

namespace Engine {
class Light;
class SplinePath;
class Transform;
}  // namespace Engine

namespace DEZ {
class CameraService;
}

namespace Zorbit {

class CharacterAgent;

class MainCamera : public Engine::Component {
public:
    struct Framing {
        glm::vec3 Position{0.0f};
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // Run framing: offset in the runner's track sample, Euler degrees relative to it.
    glm::vec3 _offset{0.0f, 9.5f, -9.0f};
    glm::vec3 _rotation{36.0f, 0.0f, 0.0f};
    // Fly-over and arena framing.
    glm::vec3 _overviewOffset{0.0f, 22.0f, -14.0f};
    glm::vec3 _overviewRotation{52.0f, 0.0f, 0.0f};
    // Final-track framing relative to the followed transform.
    glm::vec3 _finalTrackOffset{0.0f, 9.0f, -9.0f};
    glm::vec3 _finalTrackRotation{35.0f, 0.0f, 0.0f};
    float _overviewDuration = 2.0f;
    float _resetDuration = 0.8f;
    bool _overviewLevel = true;
    bool _overviewArena = false;
    // Default local rotation of the light (Euler degrees): with the run framing's pitch it
    // shines from behind the runner's left shoulder, down onto the track.
    glm::vec3 _lightRotation{23.0f, 23.0f, 0.0f};

    // Final-track following of SetTargetTransform's transform; false at start.
    bool CanMoveToTarget = false;

    void SetTarget(CharacterAgent* agent);
    CharacterAgent* Target() const;
    void SetTargetTransform(Engine::Transform* transform);
    Engine::Transform* TargetTransform() const;

    bool OverviewArena(const Engine::SplinePath& spline);
    Engine::SequencePtr OverviewSpline(const Engine::SplinePath& spline);

    static Framing GetTransformFor(const Engine::SplineSample& sample, const glm::vec3& offset,
                                   const glm::vec3& rotation);
    void LookTo(const Engine::SplineSample& sample, const glm::vec3& offset,
                const glm::vec3& rotation);

    void SetBackgroundData(const Level::BackgroundData& data);
    // World rotation of the light (the shop room's lighting).
    void SetLightRotation(const glm::quat& rotation);
    void SetDefaultLightRotation();
    Engine::Light* Light();
    DEZ::CameraService& CameraService();

    const glm::vec3& FinalTrackOffset() const { return _finalTrackOffset; }
    const glm::vec3& FinalTrackRotation() const { return _finalTrackRotation; }

    // Debug console accessors of the run and overview framings.
    const glm::vec3& __GameOffset() const { return _offset; }
    void __SetGameOffset(const glm::vec3& offset) { _offset = offset; }
    const glm::vec3& __GameRotation() const { return _rotation; }
    void __SetGameRotation(const glm::vec3& rotation) { _rotation = rotation; }
    const glm::vec3& __OverviewOffset() const { return _overviewOffset; }
    void __SetOverviewOffset(const glm::vec3& offset) { _overviewOffset = offset; }
    const glm::vec3& __OverviewRotation() const { return _overviewRotation; }
    void __SetOverviewRotation(const glm::vec3& rotation) { _overviewRotation = rotation; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    DEZ::CameraService* _cameraService = nullptr;
    Engine::AliveToken _cameraServiceAlive;
    CharacterAgent* _target = nullptr;
    Engine::AliveToken _targetAlive;
    Engine::Transform* _targetTransform = nullptr;
    Engine::AliveToken _targetTransformAlive;
    Engine::Light* _light = nullptr;
    Engine::AliveToken _lightAlive;
};

}  // namespace Zorbit
