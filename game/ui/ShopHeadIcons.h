#pragma once
// ShopHeadIcons: the picture of every head the shop lists, drawn from the head templates into
// render targets and given to the UI as sprites under the records' icon names, so a cell's
// Image shows its head by naming the record's Icon.
//
// Contract:
// - Bake(renderer, sprites) draws each record's head once (content face, stage 0, front view
//   on a clear background) into its own target and registers it (id kFirstSpriteId + record
//   index, name = the record's Icon); later calls do nothing. It returns true once done.
// - A record without a template or icon name is skipped. The targets live as long as this
//   component, so the registry must not outlive it.
// - BakeShopHeadIcons(scene, ...) bakes the icons of the scene's shop room ("ShopRoom"), if it
//   has a ShopHeadIcons; true when there is nothing (more) to draw.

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

    ShopHeadIcons();
    ~ShopHeadIcons() override;

    void SetConfig(const HeadsShopConfig* config) { _config = config; }
    bool Bake(Engine::IRenderer& renderer, Engine::UiSpriteRegistry& sprites);
    bool IsBaked() const { return _baked; }
    int Count() const { return static_cast<int>(_targets.size()); }

private:
    const HeadsShopConfig* _config = nullptr;
    std::vector<std::unique_ptr<Engine::RenderTarget>> _targets;
    bool _baked = false;
};

bool BakeShopHeadIcons(Engine::Scene& scene, Engine::IRenderer& renderer,
                       Engine::UiSpriteRegistry& sprites);

}  // namespace Zorbit
