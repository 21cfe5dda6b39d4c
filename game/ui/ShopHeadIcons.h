#pragma once
// ShopHeadIcons: the picture of every head the shop lists, drawn from the head templates into
// render targets and given to the UI as sprites under the records' icon names, so a cell's
// Image shows its head by naming the record's Icon.
//
// Contract:
// - Bake(renderer, sprites, targets) draws each record's head once (content face, stage 0,
//   front view on a clear background) into a target of its own, appended to `targets`, and
//   registers it (id kFirstSpriteId + record index, name = the record's Icon); later calls do
//   nothing. Whoever owns the registry keeps `targets` as long as it: the registry's entries
//   point at their textures, and outlive the scene (a later scene's icons replace them by id).
// - A record without a template or icon name is skipped.
// - BakeShopHeadIcons(scene, ...) bakes the icons of the scene's shop room ("ShopRoom") if it
//   has a ShopHeadIcons not baked yet; cheap once they are.

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class IRenderer;
class RenderTarget;
class Scene;
class UiSpriteRegistry;
}  // namespace Engine

namespace Zorbit {

class HeadsShopConfig;

class ShopHeadIcons : public Engine::Component {
public:
    static constexpr int kSize = 192;
    static constexpr int kFirstSpriteId = 2000;

    using Targets = std::vector<std::unique_ptr<Engine::RenderTarget>>;

    void SetConfig(const HeadsShopConfig* config) { _config = config; }
    void Bake(Engine::IRenderer& renderer, Engine::UiSpriteRegistry& sprites, Targets& targets);
    bool IsBaked() const { return _baked; }

private:
    const HeadsShopConfig* _config = nullptr;
    bool _baked = false;
};

void BakeShopHeadIcons(Engine::Scene& scene, Engine::IRenderer& renderer,
                       Engine::UiSpriteRegistry& sprites, ShopHeadIcons::Targets& targets);

}  // namespace Zorbit
