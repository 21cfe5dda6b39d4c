/*
 * Renders each listed head in a throwaway scene and registers the resulting texture as a sprite
 * under the record's icon name. The work is spread out: a call made before each frame bakes what
 * the scene's images name at that moment, then, if asked, one spare record. The per-record flags
 * and the count of records left change together, so the whole-set test stays a single comparison.
 * With no config set the count is zero, and every bake call returns at once.
 */
#include "game/ui/ShopHeadIcons.h"

#include <glm/glm.hpp>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiSpriteRegistry.h"
#include "engine/ui/Image.h"
#include "game/heads/view/HeadEvolveSet.h"
#include "game/heads/view/HeadView.h"
#include "game/meta/HeadsShopConfig.h"

namespace Zorbit {

namespace {
// A head stands on its root's origin, about two units tall; the view takes it from the front
// and a little above, with room for its hands.
const glm::vec3 kCameraPosition{0.0f, 1.5f, 8.0f};
const glm::vec3 kLookAt{0.0f, 0.8f, 0.0f};
// Seen from about 8.03 units away, 14 degrees cover about 1.97 units at the look-at point (2 x
// 8.03 x tan 7), so a head nearly fills the square picture. Moving the camera changes this framing
// unless the angle changes with it.
constexpr float kFieldOfView = 14.0f;

bool Bakeable(const HeadsShopConfig::Data& record) {
    return record.HeadTemplate && !record.Icon.empty();
}
}  // namespace

// Flags are matched to records by their place in HeadsData(), and the config is kept by pointer,
// so it must outlive its use here and its list must keep its order and not shrink.
void ShopHeadIcons::SetConfig(const HeadsShopConfig* config) {
    _config = config;
    _baked.clear();
    _left = 0;
    if (!_config) return;
    for (const HeadsShopConfig::Data& record : _config->HeadsData()) {
        // A record that cannot be drawn starts out as baked and is left out of the count, or
        // IsBaked() would never become true. Three records with the middle one lacking an icon
        // name give false, true, false and _left = 2.
        _baked.push_back(!Bakeable(record));
        if (!_baked.back()) ++_left;
    }
}

void ShopHeadIcons::BakeRecord(std::size_t index, Engine::IRenderer& renderer,
                               Engine::UiSpriteRegistry& sprites, Targets& targets) {
    // This also guards the pointers used below: a false flag exists only for an index within the
    // list of a non-null config whose record has a template.
    if (IsBaked(index)) return;
    _baked[index] = true;
    --_left;
    const HeadsShopConfig::Data& record = _config->HeadsData()[index];

    Engine::Scene studio;
    Engine::GameObject& cameraObject = studio.CreateGameObject("IconCamera");
    cameraObject.GetTransform().SetPosition(kCameraPosition);
    cameraObject.GetTransform().LookAt(kLookAt);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.clearMode = Engine::ClearMode::SolidColor;
    // Zero alpha as well as zero colour, so the picture is transparent around the head and the
    // cell's own background shows through.
    camera.backgroundColor = glm::vec4(0.0f);

    Engine::GameObject& head = studio.Instantiate(record.HeadTemplate->Object);
    if (auto* view = head.GetComponentInChildren<HeadView>(true)) view->UpdateShapes(0.0f, 0.0f);
    if (auto* hands = head.GetComponentInChildren<HeadEvolveSet>(true)) {
        hands->SetEvolveStage(0);
    }
    auto target = std::make_unique<Engine::RenderTarget>(kSize, kSize);
    Engine::SceneRenderer().Render(studio, renderer, target.get(), &camera);
    // Destroyed at once because the studio is local and ends with this function, before the end of
    // the frame at which a deferred Destroy would act.
    Engine::DestroyImmediate(head);

    Engine::UiSpriteRegistry::Entry entry;
    entry.sprite.id = kFirstSpriteId + static_cast<int>(index);
    entry.sprite.name = record.Icon;
    entry.sprite.size = glm::vec2(static_cast<float>(kSize));
    // A raw pointer into the target. Moving the unique_ptr below does not move the target itself,
    // so the pointer stays good for as long as the list holds it.
    entry.texture = target->ColorTexture().get();
    sprites.Add(entry);
    targets.push_back(std::move(target));
}

void ShopHeadIcons::BakeShown(const Engine::Scene& scene, Engine::IRenderer& renderer,
                              Engine::UiSpriteRegistry& sprites, Targets& targets) {
    if (IsBaked()) return;
    const auto& records = _config->HeadsData();
    for (int r = 0; r < scene.RootCount() && !IsBaked(); ++r) {
        for (const Engine::Image* image :
             scene.GetRoot(r).GetComponentsInChildren<Engine::Image>()) {
            const auto& sprite = image->GetSprite();
            if (!sprite || sprite->name.empty()) continue;
            // The loop goes on after a match, since several records may share one icon name and
            // each has its own flag and sprite id.
            for (std::size_t i = 0; i < records.size(); ++i) {
                if (!IsBaked(i) && records[i].Icon == sprite->name) {
                    BakeRecord(i, renderer, sprites, targets);
                }
            }
        }
    }
}

bool ShopHeadIcons::BakeNext(Engine::IRenderer& renderer, Engine::UiSpriteRegistry& sprites,
                             Targets& targets) {
    for (std::size_t i = 0; i < _baked.size(); ++i) {
        if (IsBaked(i)) continue;
        BakeRecord(i, renderer, sprites, targets);
        return true;
    }
    return false;
}

void BakeShopHeadIcons(Engine::Scene& scene, Engine::IRenderer& renderer,
                       Engine::UiSpriteRegistry& sprites, ShopHeadIcons::Targets& targets,
                       bool spare) {
    for (int i = 0; i < scene.RootCount(); ++i) {
        Engine::GameObject& root = scene.GetRoot(i);
        if (root.GetName() != "ShopRoom") continue;
        auto* icons = root.GetComponent<ShopHeadIcons>();
        if (!icons || icons->IsBaked()) continue;
        icons->BakeShown(scene, renderer, sprites, targets);
        if (spare) icons->BakeNext(renderer, sprites, targets);
    }
}

}  // namespace Zorbit
