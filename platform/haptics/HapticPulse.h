#pragma once
// HapticPulse: one rumble as a device plays it. PulseFor maps each kind to its pulse;
// heavier kinds are stronger, selection is the shortest and faintest.

#include "platform/haptics/HapticKind.h"

namespace Platform {

struct HapticPulse {
    float strength = 0.0f;  // 0..1
    unsigned milliseconds = 0;
};

HapticPulse PulseFor(HapticKind kind);

}  // namespace Platform
