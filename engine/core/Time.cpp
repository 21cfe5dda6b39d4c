/*
 * Moves the shared static clocks forward one frame at a time, clamping before scaling: a 2 s stall
 * at scale 0.5 and the default maximum adds 1/6 s of scaled time.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

void Time::Advance(double realSeconds) {
    if (realSeconds < 0.0) realSeconds = 0.0;
    _realtime += realSeconds;
    _unscaledDeltaTime = std::min(static_cast<float>(realSeconds), _maximumDeltaTime);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    ++_frameCount;
}

void Time::Reset() {
    _deltaTime = _unscaledDeltaTime = _time = _unscaledTime = 0.0f;
    _realtime = 0.0;
    _frameCount = 0;
    _timeScale = 1.0f;
    _maximumDeltaTime = 1.0f / 3.0f;
}

}  // namespace Engine
