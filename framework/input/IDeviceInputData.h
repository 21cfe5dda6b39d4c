#pragma once
// IDeviceInputData: the pointer as the last processed frame left it. Positions and deltas are
// screen pixels with the origin at the bottom-left, y up and z = 0. The values stay readable
// (and unchanged) through frames in which no pointer was processed.

#include <glm/vec3.hpp>

#include "framework/input/TouchPhase.h"

namespace DEZ {

class IDeviceInputData {
public:
    virtual ~IDeviceInputData() = default;

    // The pointer lies over a user-interface element (a button, a panel that blocks rays).
    virtual bool PointerOverUI() const = 0;
    virtual TouchPhase Phase() const = 0;
    virtual glm::vec3 Position() const = 0;
    // Movement since the previous frame.
    virtual glm::vec3 Delta() const = 0;
};

}  // namespace DEZ
