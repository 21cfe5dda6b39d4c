#pragma once
// HeadBanner: the health bar over a head in a fight (see FloatingBanner for how it follows).
//
// Contract of Show(head, offset, duration):
// - the bar's fill colour is the enemy colour when the head is a fighter, else the player colour;
// - the banner pops in from scale 0 to 1 over `duration` and follows `head` plus `offset`;
// - each value of the head's health ratio sets the bar's fill amount (the stream of the latest
//   Show replaces an earlier one; the subscription ends with the banner).

#include <glm/vec4.hpp>

#include "engine/rx/SerialDisposable.h"
#include "game/ui/BannerHead.h"
#include "game/ui/FloatingBanner.h"

namespace Engine {
class Image;
}

namespace Zorbit {

class HeadBanner : public FloatingBanner {
public:
    struct Parts {
        Engine::Image* fillHealthbar = nullptr;
    };

    void SetParts(const Parts& parts) { _parts = parts; }
    void SetColors(const glm::vec4& player, const glm::vec4& enemy);

    void Show(const BannerHead& head, const glm::vec3& offset, float duration);

protected:
    void OnDestroy() override;

private:
    Parts _parts;
    glm::vec4 _playerColor{0.3f, 0.8f, 0.45f, 1.0f};
    glm::vec4 _enemyColor{0.95f, 0.32f, 0.32f, 1.0f};
    Engine::SerialDisposable _health;
};

}  // namespace Zorbit
