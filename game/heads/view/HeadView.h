#pragma once
// HeadView: the visible body of a head, below the head's root: its thirst shapes (parched at
// factor 1, satisfied at 0), its mouth, its clean and poop-soaked skins, its colour flashes and
// its trembling.
//
// Contract:
// - UpdateShapes evaluates every thirst shape, then every mouth shape, with (factor, duration,
//   this view's object); ChangeMouth only the mouth shapes. Each shape kills its own running
//   tween first, so the last call wins.
// - Flashes: a factor tween 1 -> 0 over the duration with the colour's ease, linked to the view;
//   every step writes "_BlinkColor" and "_BlinkFactor" to each renderer's own material. Flashes
//   started close together all run; the later-started one writes last in every frame.
// - GetRenderers collects every mesh renderer below the view (inactive ones included) on first
//   use and gives each its own material instance then, so a flash stays on this head. A skin
//   swap keeps the face renderer on an instance of its own as well.
// - SetShake(true) completes and kills any trembling, then starts an endless rotation shake of
//   the view (no fade-out, randomness 90) after a random part of ShakeMaxDelay; SetShake(false)
//   completes and kills it, which leaves the view at its rest rotation.
// - The designers' values come from the HeadViewConfig bound in the container (Construct); a
//   view never injected, or injected without one bound, uses DefaultHeadViewConfig().

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Tween.h"
#include "game/heads/view/HeadViewConfig.h"

namespace Engine {
class GameObject;
class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Zorbit {

class HeadView : public Engine::Component, public Engine::IInjectable {
public:
    // One thirst or mouth shape: applies factor f at once (duration <= 0) or tweens to it over
    // `duration`, the tween bound to `owner`'s lifetime.
    class IBlendShape {
    public:
        virtual ~IBlendShape() = default;
        virtual void Evaluate(float f, float duration, Engine::GameObject& owner) = 0;
    };

    HeadView();
    ~HeadView() override;

    void Construct(Engine::DiContainer& container) override;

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

    // Set while the look is built.
    void SetBannerOffset(const glm::vec3& offset) { _bannerOffset = offset; }
    void AddShape(std::unique_ptr<IBlendShape> shape);
    void AddMouthShape(std::unique_ptr<IBlendShape> shape);
    void SetSkins(Engine::SkinnedMeshRenderer* face, std::shared_ptr<Engine::Material> skin,
                  std::shared_ptr<Engine::Material> poopSkin);
    // Null: back to the view's default values.
    void SetConfig(const HeadViewConfig* config);

    const HeadViewConfig& Config() const { return *_config; }
    bool IsShaking() const;

private:
    void BlinkInternal(float duration, const HeadViewConfig::BlinkData& blink);

    glm::vec3 _bannerOffset{0.0f};
    std::vector<std::unique_ptr<IBlendShape>> _shapes;
    std::vector<std::unique_ptr<IBlendShape>> _openMouthShapes;
    Engine::SkinnedMeshRenderer* _skinnedMeshRenderer = nullptr;
    std::shared_ptr<Engine::Material> _skinMaterial;
    std::shared_ptr<Engine::Material> _skinPoopMaterial;
    std::vector<Engine::MeshRenderer*> _renderers;
    std::vector<Engine::AliveToken> _rendererTokens;  // one per renderer, same order
    bool _renderersCollected = false;
    const HeadViewConfig* _config;
    Engine::TweenPtr _shakeTween;
};

}  // namespace Zorbit
