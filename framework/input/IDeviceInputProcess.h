#pragma once
// IDeviceInputProcess: reads this frame's pointer. ProcessTouch returns false when there is no
// pointer this frame, and then leaves the data of the last processed frame as they were.

namespace DEZ {

class IDeviceInputProcess {
public:
    virtual ~IDeviceInputProcess() = default;
    virtual bool ProcessTouch() = 0;
};

}  // namespace DEZ
