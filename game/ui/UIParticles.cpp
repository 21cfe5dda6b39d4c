/*
 * Gives burst widgets their particles: Spawn instantiates one under the owner and moves it to the
 * spawner's laid-out place, and DestroyAt schedules its removal on the burst's sequence.
 */
#include "game/ui/UIParticles.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Zorbit::UIParticles {

Engine::GameObject& Spawn(const Engine::Template& source, Engine::Component& owner,
                          const Engine::RectTransform& spawner) {
    Engine::GameObject& particle =
        owner.GetGameObject().GetScene().Instantiate(source, &owner.GetTransform());
    particle.GetTransform().SetPosition(WorldPositionOf(spawner));
    return particle;
}

glm::vec3 WorldPositionOf(const Engine::RectTransform& rect) {
    (void)rect.GetRect();  // brings the rect, and so its transform, up to date
    return rect.GetTransform().Position();
}

float ScreenWidth(const Engine::Component& component) {
    if (const auto* canvas = component.GetGameObject().GetComponentInParent<Engine::Canvas>()) {
        return canvas->ScreenSize().x;
    }
    return Engine::Canvas::kDefaultReferenceResolution.x;
}

void DestroyAt(Engine::Sequence& burst, float time, Engine::GameObject& particle) {
    // The particle may be destroyed before the playhead gets here, for example together with its
    // parent. The captured token tells whether it is still alive, so the reference is used only
    // after that check.
    burst.InsertCallback(time, [token = particle.GetAliveToken(), &particle] {
        if (token) Engine::Destroy(particle);
    });
}

}  // namespace Zorbit::UIParticles
