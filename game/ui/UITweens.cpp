/*
 * Wraps the engine's generic tweens for fades, colour changes and moves between laid-out places.
 * Each factory pairs a getter and a setter, or one step callback, with the animated object, and
 * links the tween to that object because the callbacks hold plain references to it. Both moves
 * work in local positions and bring a rect's layout up to date before reading it.
 */
#include "game/ui/UITweens.h"

#include <memory>
#include <optional>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Zorbit::UITweens {

FloatTween FadeGroup(Engine::CanvasGroup& group, float alpha, float duration) {
    auto tween =
        Engine::Tweens::To<float>([&group] { return group.Alpha(); },
                                  [&group](const float& a) { group.SetAlpha(a); }, alpha, duration);
    tween->SetLink(group.GetGameObject());
    return tween;
}

FloatTween FadeGraphic(Engine::Graphic& graphic, float alpha, float duration) {
    auto tween = Engine::Tweens::To<float>([&graphic] { return graphic.Alpha(); },
                                           [&graphic](const float& a) { graphic.SetAlpha(a); },
                                           alpha, duration);
    tween->SetLink(graphic.GetGameObject());
    return tween;
}

ColorTween ColorTo(Engine::Graphic& graphic, const glm::vec4& color, float duration) {
    auto tween = Engine::Tweens::To<glm::vec4>(
        [&graphic] { return graphic.Color(); },
        [&graphic](const glm::vec4& c) { graphic.SetColor(c); }, color, duration);
    tween->SetLink(graphic.GetGameObject());
    return tween;
}

glm::vec3 LocalPositionOf(const Engine::RectTransform& rect) {
    (void)rect.GetRect();  // brings the rect, and so its transform, up to date
    return rect.GetTransform().LocalPosition();
}

namespace {
// A rect's transform can lag behind its layout, so a rect is read through LocalPositionOf; a plain
// transform has no layout and is read directly.
glm::vec3 CurrentLocalPosition(Engine::Transform& transform) {
    if (auto* rect = transform.GetGameObject().GetComponent<Engine::RectTransform>()) {
        return LocalPositionOf(*rect);
    }
    return transform.LocalPosition();
}
}  // namespace

Vec3Tween LocalMoveTo(Engine::Transform& transform, const Engine::RectTransform& place,
                      float duration) {
    const glm::vec3 target = LocalPositionOf(place);
    auto tween = Engine::Tweens::To<glm::vec3>(
        [&transform] { return CurrentLocalPosition(transform); },
        [&transform](const glm::vec3& p) { transform.SetLocalPosition(p); }, target, duration);
    tween->SetLink(transform.GetGameObject());
    return tween;
}

FloatTween LocalMoveToPlace(Engine::Transform& transform, const Engine::RectTransform& place,
                            float duration) {
    // The start is unknown until the first step, so it lives in a shared optional that stays empty
    // until then and is kept alive by the callback.
    auto start = std::make_shared<std::optional<glm::vec3>>();
    auto tween =
        Engine::Tweens::Virtual(0.0f, 1.0f, duration, [&transform, &place, start](float f) {
            if (!*start) *start = CurrentLocalPosition(transform);
            // The end of the blend is read afresh each step. From x 0 to a place at 100, f 0.5
            // gives 50; if the place then shifts to 200, f 1 gives 200.
            transform.SetLocalPosition(glm::mix(**start, LocalPositionOf(place), f));
        });
    tween->SetLink(transform.GetGameObject());  // the place shares its parent, so its life
    return tween;
}

}  // namespace Zorbit::UITweens
