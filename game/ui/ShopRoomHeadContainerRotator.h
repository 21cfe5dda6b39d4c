#pragma once
// ShopRoomHeadContainerRotator: the shop room's turntable, turned by dragging.
//
// Contract:
// - Each drag delta of Setup's stream turns the turntable about its own vertical axis by
//   -(RotationSensitivity x delta.x / screen width in pixels) degrees.
// - When no delta has come for RotationTimeout seconds, it turns back to StartRotation over
//   ResetDuration. A stream that pauses for less keeps the turntable where it is.
// - Enabling it snaps it to StartRotation at once.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/tween/Tween.h"

namespace Zorbit {

class ShopRoomHeadContainerRotator : public Engine::Component {
public:
    struct Settings {
        glm::vec3 StartRotation{0.0f};  // Euler angles, degrees
        float RotationTimeout = 2.0f;   // seconds
        float RotationSensitivity = 360.0f;
        float ResetDuration = 0.6f;  // seconds
    };

    ~ShopRoomHeadContainerRotator() override;

    void SetSettings(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }
    void Setup(const Engine::Observable<glm::vec2>& delta);
    void Turn(const glm::vec2& delta);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillTweens();

    Settings _settings;
    Engine::SerialDisposable _delta;
    Engine::TweenPtr _wait;
    Engine::TweenPtr _reset;
};

}  // namespace Zorbit
