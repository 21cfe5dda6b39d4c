#pragma once
// InputService: polls one device adapter once per frame and turns its state into the touch
// streams of IInputService (see there for what subscribers receive).
//
// Contract:
// - Initialize creates the adapter and subscribes the per-frame poll to the reactive
//   every-update stream; Dispose ends that subscription (the streams then fall silent; the
//   adapter stays readable). Each runs once, from the container.
// - Per frame: ProcessTouch false emits nothing; Ended goes to TouchEnded, Began to
//   TouchStarted, every other phase (Moved, Stationary, Canceled) to Touched.
//
// Which adapter (GetInput):
// - Phone and browser builds always use MobileInput, whatever was asked.
// - Desktop builds use the device named at construction: DescktopInput by default (the mouse
//   is the finger), MobileInput when asked for (to check touch handling on a desktop).
// Both adapters read the engine's InputSystem, which the host feeds from the mouse or a touch
// screen and tests feed from an Engine::ScriptedPointer (or a TouchAdapter for several fingers)
// set as its source; frames are stepped with the headless loop.
//
// The composition root binds it with a factory, handing it the scene's InputSystem and
// EventSystem; it takes nothing from the container. Both must outlive the service (the event
// system is held by alive token and may be null: nothing is over UI then).

#include <memory>

#include "engine/di/ILifetime.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "framework/core/InterfaceList.h"
#include "framework/input/IDeviceInput.h"
#include "framework/input/IInputService.h"

namespace Engine {
class EventSystem;
class InputSystem;
}  // namespace Engine

namespace DEZ {

class InputService final : public IInputService,
                           public Engine::IInitializable,
                           public Engine::IDisposableService {
public:
    using Interfaces = DEZ::InterfaceList<IInputService>;

    enum class Device { Mobile = 0, Desktop = 1 };

    // The device a build uses when nothing else is asked for.
    static Device BuildDevice();
    // True for phone and browser builds, which always use MobileInput.
    static bool IsDeviceBuild();

    InputService(const Engine::InputSystem& input, Engine::EventSystem* events,
                 Device device = BuildDevice());
    ~InputService() override;
    InputService(const InputService&) = delete;
    InputService& operator=(const InputService&) = delete;

    void Initialize() override;
    void Dispose() override;

    Engine::Observable<IDeviceInputData*> TouchStarted() const override { return _touchStarted; }
    Engine::Observable<IDeviceInputData*> TouchEnded() const override { return _touchEnded; }
    Engine::Observable<IDeviceInputData*> Touched() const override { return _touched; }
    glm::ivec2 ScreenSize() const override;

    // The adapter in use; null before Initialize.
    const IDeviceInput* DeviceInput() const { return _deviceInput.get(); }

private:
    std::unique_ptr<IDeviceInput> GetInput() const;
    void UpdateInput();

    const Engine::InputSystem& _input;
    Engine::EventSystem* _events;
    Device _device;
    Engine::Subject<IDeviceInputData*> _touchStarted;
    Engine::Subject<IDeviceInputData*> _touchEnded;
    Engine::Subject<IDeviceInputData*> _touched;
    std::unique_ptr<IDeviceInput> _deviceInput;
    Engine::Disposable _updateDisposable;
};

}  // namespace DEZ
