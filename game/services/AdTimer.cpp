/*
 * Stores the pause as one end time, so extending it is a maximum: with the end at 40, a call at
 * time 20 for 30 seconds moves it to 50, and one for 10 leaves it at 40.
 */
#include "game/services/AdTimer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Zorbit {

float AdTimer::Remain() const {
    return std::max(_finishTimer - Engine::Time::UnscaledTime(), 0.0f);
}

void AdTimer::StartOrMax(float duration) {
    _finishTimer = std::max(Engine::Time::UnscaledTime() + duration, _finishTimer);
}

}  // namespace Zorbit
