#pragma once
// HeadView: the visible body of a head, below the head's root: its thirst shapes (parched at
// factor 1, satisfied at 0), its mouth, its clean and poop-soaked skins, its colour flashes and
// its trembling.

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class MeshRenderer;
}  // namespace Engine

namespace Zorbit {

class HeadViewConfig;

class HeadView : public Engine::Component {
public:
    // One thirst or mouth shape: applies factor f at once (duration <= 0) or tweens to it over
    // `duration`, the tween bound to `owner`'s lifetime.
    class IBlendShape {
    public:
        virtual ~IBlendShape() = default;
        virtual void Evaluate(float f, float duration, Engine::GameObject& owner) = 0;
    };

    // Where the head's banners sit relative to the view, scaled by the view's local scale.
    glm::vec3 BannerOffset() const;

    void UpdateShapes(float factor, float duration);
    void ChangeMouth(float factor, float duration);
    void SetRenderMaterial(bool isPoopJet);
    void Blink(float duration);
    void BlinkEvolve(float duration);
    void BlinkDegrade(float duration);
    void SetShake(bool isShaking);
    const std::vector<Engine::MeshRenderer*>& GetRenderers();
};

}  // namespace Zorbit
