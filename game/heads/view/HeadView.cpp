/*
 * Applies a head's state to its visible parts: blend shapes, face material, colour flashes and a
 * rotation shake. Shapes, skins and banner offset are handed over first, and the later calls work
 * from them. Flashes and skin swaps meet in the face renderer's own material: GetRenderers makes
 * the instances once, and SetRenderMaterial has to renew the face's after a swap. Flash and shake
 * settings are read through _config, which is never null.
 */
#include "game/heads/view/HeadView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/heads/view/HeadViewDefaults.h"

namespace Zorbit {

namespace {
const std::string kBlinkFactor = "_BlinkFactor";
const std::string kBlinkColor = "_BlinkColor";
}  // namespace

HeadView::HeadView() : _config(&DefaultHeadViewConfig()) {}

HeadView::~HeadView() = default;

void HeadView::Construct(Engine::DiContainer& container) {
    SetConfig(container.TryResolve<HeadViewConfig>());
}

void HeadView::SetConfig(const HeadViewConfig* config) {
    // The config is neither copied nor owned, so it must outlive the view or be replaced here
    // first.
    _config = config ? config : &DefaultHeadViewConfig();
}

glm::vec3 HeadView::BannerOffset() const {
    // Only the view's own local scale counts: an offset of 1.5 up with a scale of 2 gives 3.
    return _bannerOffset * GetTransform().LocalScale();
}

void HeadView::AddShape(std::unique_ptr<IBlendShape> shape) {
    // Dropping null here lets the loops call Evaluate without a check.
    if (shape) _shapes.push_back(std::move(shape));
}

void HeadView::AddMouthShape(std::unique_ptr<IBlendShape> shape) {
    if (shape) _openMouthShapes.push_back(std::move(shape));
}

void HeadView::SetSkins(Engine::SkinnedMeshRenderer* face, std::shared_ptr<Engine::Material> skin,
                        std::shared_ptr<Engine::Material> poopSkin) {
    _skinnedMeshRenderer = face;
    _skinMaterial = std::move(skin);
    _skinPoopMaterial = std::move(poopSkin);
}

void HeadView::UpdateShapes(float factor, float duration) {
    for (auto& shape : _shapes) shape->Evaluate(factor, duration, GetGameObject());
    ChangeMouth(factor, duration);
}

void HeadView::ChangeMouth(float factor, float duration) {
    for (auto& shape : _openMouthShapes) shape->Evaluate(factor, duration, GetGameObject());
}

void HeadView::SetRenderMaterial(bool isPoopJet) {
    if (!_skinnedMeshRenderer) return;
    const auto& skin = isPoopJet ? _skinPoopMaterial : _skinMaterial;
    // The comparison uses the shared material, not the instance, so asking again for the skin
    // already worn changes nothing.
    if (!skin || _skinnedMeshRenderer->GetSharedMaterial() == skin) return;
    // The instance made for the flashes and the thirst tint is dropped with the old skin; the
    // parts of it that the view drives move over to the new skin's own instance.
    const Engine::Material* before = _skinnedMeshRenderer->CurrentMaterial();
    const glm::vec4 offset = before ? before->GetColor("_Offset", glm::vec4(0.0f)) : glm::vec4(0);
    // The offset had to be copied out before this call; `before` must not be used after it.
    _skinnedMeshRenderer->SetSharedMaterial(skin);
    // With no renderers collected yet and a zero offset, the face stays on the shared skin and no
    // instance is made.
    if (_renderersCollected || offset != glm::vec4(0.0f)) {
        _skinnedMeshRenderer->GetMaterial()->SetVector("_Offset", offset);
    }
}

const std::vector<Engine::MeshRenderer*>& HeadView::GetRenderers() {
    if (!_renderersCollected) {
        _renderersCollected = true;
        _renderers = GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>(true);
        _rendererTokens.clear();
        for (Engine::MeshRenderer* renderer : _renderers) {
            renderer->GetMaterial();
            _rendererTokens.push_back(renderer->GetAliveToken());
        }
        return _renderers;
    }
    // A part destroyed on its own leaves the list rather than dangling in it.
    for (std::size_t i = _renderers.size(); i-- > 0;) {
        // Walking from the end keeps the indices still to be visited valid after an erase, and
        // both lists are cut at the same index so that tokens stay matched to renderers.
        if (_rendererTokens[i].IsAlive()) continue;
        _renderers.erase(_renderers.begin() + static_cast<std::ptrdiff_t>(i));
        _rendererTokens.erase(_rendererTokens.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return _renderers;
}

void HeadView::Blink(float duration) {
    BlinkInternal(duration, _config->DamageBlink());
}

void HeadView::BlinkEvolve(float duration) {
    BlinkInternal(duration, _config->EvolveBlink());
}

void HeadView::BlinkDegrade(float duration) {
    BlinkInternal(duration, _config->DegradeBlink());
}

void HeadView::BlinkInternal(float duration, const HeadViewConfig::BlinkData& blink) {
    // Makes the material instances before the first step; each step calls it again, which drops
    // renderers destroyed meanwhile.
    GetRenderers();
    // A copy, because the tween runs on after this call, while `blink` refers into a config that
    // may be replaced.
    const glm::vec4 color = blink.Color;
    Engine::Tweens::Virtual(1.0f, 0.0f, duration,
                            [this, color](float factor) {
                                for (Engine::MeshRenderer* renderer : GetRenderers()) {
                                    Engine::Material* material = renderer->GetMaterial();
                                    if (!material) continue;
                                    material->SetColor(kBlinkColor, color);
                                    material->SetFloat(kBlinkFactor, factor);
                                }
                            })
        ->SetEase(blink.Ease)
        ->SetLink(GetGameObject());
}

bool HeadView::IsShaking() const {
    return _shakeTween && _shakeTween->IsActive();
}

void HeadView::SetShake(bool isShaking) {
    if (_shakeTween) {
        // Completing puts the view back at rest, so a new shake does not take a tilted pose as its
        // base.
        _shakeTween->Kill(true);
        _shakeTween.reset();
    }
    if (!isShaking) return;
    const HeadViewConfig& config = *_config;
    // The random wait keeps heads set trembling together out of step: with a maximum of 0.5 and a
    // random value of 0.4 it is 0.2 seconds.
    _shakeTween =
        Engine::Tweens::ShakeRotation(GetTransform(), config.ShakeDuration, config.ShakeStrength,
                                      config.ShakeVibrato, 90.0f, false)
            ->SetDelay(Engine::Random::Value() * config.ShakeMaxDelay)
            ->SetEase(Engine::Ease::Linear)
            ->SetLoops(-1);
}

}  // namespace Zorbit
