#pragma once
// PathTween: moves a vec3 along a path that starts at its current value (read at the
// first step) and passes through every waypoint, at constant speed along the path's
// length, ending exactly on the last waypoint.
//
// - PathType::CatmullRom is the smooth curve of CatmullRom.h; Linear is straight lines.
// - SetRelative makes the waypoints offsets from the start. Incremental loops continue
//   from where the last pass ended. The ease's overshoot is clamped to the path's ends.
// - SetOrientation(setRotation, lookAhead) also turns something to look along the path:
//   towards the point `lookAhead` (fraction of the path) ahead, or behind at the very end;
//   on a yoyo pass played backwards it looks the way it moves.

#include <vector>

#include "engine/tween/Accessor.h"
#include "engine/tween/TypedTween.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

enum class PathType { CatmullRom, Linear };

class PathTween : public TypedTween<PathTween> {
public:
    PathTween(TweenGetter<glm::vec3> getter, TweenSetter<glm::vec3> setter,
              std::vector<glm::vec3> waypoints, float duration, PathType type);

    Ptr SetOrientation(TweenSetter<glm::quat> setRotation, float lookAhead = 0.01f);

protected:
    void Startup() override;
    void ApplyPass(std::int64_t pass, double fraction, bool fire) override;
    void Release() override;

private:
    glm::vec3 At(double fraction) const;

    TweenGetter<glm::vec3> _getter;
    TweenSetter<glm::vec3> _setter;
    TweenSetter<glm::quat> _setRotation;
    float _lookAhead = 0.01f;
    std::vector<glm::vec3> _waypoints;
    PathType _type;
    std::vector<glm::vec3> _points;  // start + waypoints
    // Arc length from the start to sample k; a segment has _samplesPerSegment samples.
    std::vector<double> _lengths;
    int _samplesPerSegment = 1;
};

}  // namespace Engine
