#pragma once
// IInputService: the pointer as three event streams.
//
// Contract:
// - Each stream carries the one device adapter of the run (never null). The adapter always
//   shows the latest processed pointer: read it inside the callback; a subscriber that keeps
//   the pointer and reads it later sees that later frame.
// - A held finger gives one TouchStarted, then one Touched every frame (moving or not), then
//   one TouchEnded. A cancelled touch gives Touched (phase Canceled) and no TouchEnded.
// - A frame without a pointer emits nothing.
// - ScreenSize() is the screen, in pixels, that the positions are measured in; steering uses it
//   to make finger movement independent of the resolution.

#include <glm/vec2.hpp>

#include "engine/rx/Observable.h"
#include "framework/input/IDeviceInputData.h"

namespace DEZ {

class IInputService {
public:
    virtual ~IInputService() = default;

    virtual Engine::Observable<IDeviceInputData*> TouchStarted() const = 0;
    virtual Engine::Observable<IDeviceInputData*> TouchEnded() const = 0;
    virtual Engine::Observable<IDeviceInputData*> Touched() const = 0;
    virtual glm::ivec2 ScreenSize() const = 0;
};

}  // namespace DEZ
