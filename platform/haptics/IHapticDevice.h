#pragma once
// IHapticDevice: a device that can play a rumble. Play returns false when the device
// refused the pulse (it stays usable; the next pulse tries again).

#include "platform/haptics/HapticPulse.h"

namespace Platform {

class IHapticDevice {
public:
    virtual ~IHapticDevice() = default;
    virtual bool Play(const HapticPulse& pulse) = 0;
};

}  // namespace Platform
