#pragma once
// Track: a lane of a level that the runner follows: a spline along its middle and how far to
// either side of it he may go. The spline's points are world positions (the level instance
// stands at the origin of the level service's object), so the runner is placed straight from
// its samples.

#include "engine/core/Component.h"
#include "engine/spline/SplinePath.h"

namespace Zorbit {

class Track : public Engine::Component {
public:
    Engine::SplinePath _spline;
    // The largest sideways distance from the spline, to either side, in world units.
    float _width = 3.0f;

    const Engine::SplinePath& Spline() const { return _spline; }
    float Width() const { return _width; }
};

}  // namespace Zorbit
