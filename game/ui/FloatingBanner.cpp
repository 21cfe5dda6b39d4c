/*
 * Keeps a banner on the screen point of a head and scales it in and out. Follow stores the head
 * and starts the pop; the late-update subscription, held while enabled, calls Place.
 */
#include "game/ui/FloatingBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/rx/Observable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

void FloatingBanner::Follow(Engine::Transform& head, const glm::vec3& offset, float duration) {
    _head = &head;
    // The token tells Place when the raw _head pointer may no longer be used.
    _headAlive = head.GetGameObject().GetAliveToken();
    _offset = offset;
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    ScaleTo(1.0f, duration);
    Place();
}

void FloatingBanner::Hide(float duration) {
    ScaleTo(0.0f, duration);
}

void FloatingBanner::ScaleTo(float scale, float duration) {
    // Ends the running pop first, so that two tweens don't fight over the scale.
    UITweens::Kill(_scale);
    _scale = Engine::Tweens::Scale(GetTransform(), scale, duration);
    _scale->SetLink(GetGameObject());
}

void FloatingBanner::Place() {
    if (!_head || !_headAlive) return;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(_head->Position() + _offset);
    const bool inFront = screen.z > 0.0f;
    // Points behind the camera project to misleading screen positions, so the banner keeps its
    // last place and is only faded out.
    if (inFront) GetTransform().SetPosition({screen.x, screen.y, 0.0f});
    if (auto* group = GetGameObject().GetComponent<Engine::CanvasGroup>()) {
        group->SetAlpha(inFront ? 1.0f : 0.0f);
    }
}

void FloatingBanner::OnEnable() {
    _lateUpdate.Set(Engine::Observable<>::EveryLateUpdate().Subscribe([this] { Place(); }));
}

void FloatingBanner::OnDisable() {
    _lateUpdate.Set(nullptr);  // not Dispose: that would refuse the next OnEnable's subscription
}

void FloatingBanner::OnDestroy() {
    _lateUpdate.Dispose();
    UITweens::Kill(_scale);
}

}  // namespace Zorbit
