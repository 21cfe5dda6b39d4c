/*
 * Selects a device adapter, polls it on every update and forwards each processed frame to exactly
 * one of three streams. Initialize must come first, since the adapter and the subscription do not
 * exist before it.
 */
#include "framework/input/InputService.h"

#include "engine/host/HostPlatform.h"
#include "engine/input/InputSystem.h"
#include "framework/input/DescktopInput.h"
#include "framework/input/MobileInput.h"

namespace DEZ {

bool InputService::IsDeviceBuild() {
    return Engine::Host::kIsDeviceBuild;
}

InputService::Device InputService::BuildDevice() {
    return IsDeviceBuild() ? Device::Mobile : Device::Desktop;
}

InputService::InputService(const Engine::InputSystem& input, Engine::EventSystem* events,
                           Device device)
    : _input(input), _events(events), _device(device) {}

InputService::~InputService() {
    // The update callback captures `this`, so the subscription must not outlive the service even
    // if Dispose was not called. The test covers a service that was never initialized.
    if (_updateDisposable) _updateDisposable->Dispose();
}

void InputService::Initialize() {
    _deviceInput = GetInput();
    // Subscribed after the adapter is created, because UpdateInput dereferences it without a
    // check.
    _updateDisposable = Engine::Observable<>::EveryUpdate().Subscribe([this] { UpdateInput(); });
}

void InputService::Dispose() {
    if (_updateDisposable) _updateDisposable->Dispose();
}

glm::ivec2 InputService::ScreenSize() const {
    return _input.ScreenSize();
}

std::unique_ptr<IDeviceInput> InputService::GetInput() const {
    if (IsDeviceBuild() || _device == Device::Mobile) {
        return std::make_unique<MobileInput>(_input, _events);
    }
    return std::make_unique<DescktopInput>(_input, _events);
}

void InputService::UpdateInput() {
    if (!_deviceInput->ProcessTouch()) return;
    // Subscribers receive a non-owning pointer; the adapter is destroyed with this service.
    IDeviceInputData* data = _deviceInput.get();
    // The press frame raises TouchStarted alone; Touched begins with the next held frame.
    switch (_deviceInput->Phase()) {
        case TouchPhase::Ended: _touchEnded.OnNext(data); break;
        case TouchPhase::Began: _touchStarted.OnNext(data); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
        case TouchPhase::Canceled: _touched.OnNext(data); break;
    }
}

}  // namespace DEZ
