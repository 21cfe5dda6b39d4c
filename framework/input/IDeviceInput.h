#pragma once
// IDeviceInput: a device adapter, read once per frame by the InputService and handed to the
// touch streams' subscribers as the data of that frame.

#include "framework/input/IDeviceInputData.h"
#include "framework/input/IDeviceInputProcess.h"

namespace DEZ {

class IDeviceInput : public IDeviceInputData, public IDeviceInputProcess {};

}  // namespace DEZ
