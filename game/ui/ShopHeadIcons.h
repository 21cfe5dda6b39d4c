#pragma once
// ShopHeadIcons: the picture of every head the shop lists, drawn from the head templates into
// render targets and given to the UI as sprites under the records' icon names, so a cell's
// Image shows its head by naming the record's Icon.
//
// The icons are not needed before the shop (or a result screen's head progress) shows one, so
// they are drawn over the first frames, not before the first: each frame draws the ones the
// frame is about to show and, after the first frame, one more, until all are drawn.
//
// Contract:
// - BakeRecord(i, renderer, sprites, targets) draws record i's head once (content face, stage
//   0, front view on a clear background) into a target of its own, appended to `targets`, and
//   registers it (id kFirstSpriteId + i, name = the record's Icon); later calls for the same
//   record do nothing. Whoever owns the registry keeps `targets` as long as it: the registry's
//   entries point at their textures, and outlive the scene (a later scene's icons replace them
//   by id). A record without a template or icon name is skipped (counts as baked).
// - BakeShown(scene, ...) bakes every record not baked yet whose icon an active Image of the
//   scene names; BakeNext(...) bakes the first record not baked yet. IsBaked(): all are.
// - BakeShopHeadIcons(scene, ..., spare) does this for the scene's shop room ("ShopRoom"), if
//   it has a ShopHeadIcons not baked yet: the shown ones, then with `spare` one more. Call it
//   before each frame is drawn; it is cheap once all are baked. No frame then draws an icon's
//   Image before the icon exists.

#include <cstddef>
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

    void SetConfig(const HeadsShopConfig* config);
    void BakeRecord(std::size_t index, Engine::IRenderer& renderer,
                    Engine::UiSpriteRegistry& sprites, Targets& targets);
    void BakeShown(const Engine::Scene& scene, Engine::IRenderer& renderer,
                   Engine::UiSpriteRegistry& sprites, Targets& targets);
    bool BakeNext(Engine::IRenderer& renderer, Engine::UiSpriteRegistry& sprites, Targets& targets);
    bool IsBaked() const { return _left == 0; }
    bool IsBaked(std::size_t index) const { return index >= _baked.size() || _baked[index]; }

private:
    const HeadsShopConfig* _config = nullptr;
    std::vector<bool> _baked;  // per record
    std::size_t _left = 0;
};

void BakeShopHeadIcons(Engine::Scene& scene, Engine::IRenderer& renderer,
                       Engine::UiSpriteRegistry& sprites, ShopHeadIcons::Targets& targets,
                       bool spare);

}  // namespace Zorbit
