#pragma once
// FloatingBanner: what both head banners share: following a head and popping in and out.
//
// Placement: the banner is a UI object on the main canvas's HeadBannerLayer, not a 3D object.
// Every frame, in the late-update stream (after the scripts' updates and LateUpdates, so after
// the head and the camera have moved), a shown banner projects the head's world position plus
// its offset through the main camera and puts its pivot on that screen point. Being drawn flat
// on the screen, it always faces the camera and keeps its size at any distance, which keeps it
// readable on small heads far up the arena. While the point is behind the camera the banner's
// CanvasGroup (if its object has one) is made transparent; with no main camera or once the
// head's object is gone the banner stays where it was.
//
// Contract:
// - Follow(head, offset, duration) (the subclasses' Show): from now on follows `head`, sets the
//   banner's scale to 0 and scales it to 1 over `duration`. A new call replaces the head, the
//   offset and a running pop.
// - Hide(duration): scales the banner to 0 over `duration`; it stays alive and keeps following,
//   so a later Show reuses it.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Zorbit {

class FloatingBanner : public Engine::Component {
public:
    void Hide(float duration);
    // Puts the banner over its head now (the late-update stream calls it every frame).
    void Place();

protected:
    void Follow(Engine::Transform& head, const glm::vec3& offset, float duration);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ScaleTo(float scale, float duration);

    Engine::Transform* _head = nullptr;
    Engine::AliveToken _headAlive;
    glm::vec3 _offset{0.0f};
    Engine::SerialDisposable _lateUpdate;
    Engine::TweenPtr _scale;
};

}  // namespace Zorbit
