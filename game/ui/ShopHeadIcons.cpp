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
#include "game/heads/view/HeadEvolveSet.h"
#include "game/heads/view/HeadView.h"
#include "game/meta/HeadsShopConfig.h"

namespace Zorbit {

namespace {
// A head stands on its root's origin, about two units tall; the view takes it from the front
// and a little above, with room for its hands.
const glm::vec3 kCameraPosition{0.0f, 1.5f, 8.0f};
const glm::vec3 kLookAt{0.0f, 0.8f, 0.0f};
constexpr float kFieldOfView = 14.0f;
}  // namespace

void ShopHeadIcons::Bake(Engine::IRenderer& renderer, Engine::UiSpriteRegistry& sprites,
                         Targets& targets) {
    if (_baked) return;
    _baked = true;
    if (!_config) return;

    Engine::Scene studio;
    Engine::GameObject& cameraObject = studio.CreateGameObject("IconCamera");
    cameraObject.GetTransform().SetPosition(kCameraPosition);
    cameraObject.GetTransform().LookAt(kLookAt);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.clearMode = Engine::ClearMode::SolidColor;
    camera.backgroundColor = glm::vec4(0.0f);
    Engine::SceneRenderer sceneRenderer;

    const auto& records = _config->HeadsData();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const HeadsShopConfig::Data& record = records[i];
        if (!record.HeadTemplate || record.Icon.empty()) continue;
        Engine::GameObject& head = studio.Instantiate(record.HeadTemplate->Object);
        if (auto* view = head.GetComponentInChildren<HeadView>(true))
            view->UpdateShapes(0.0f, 0.0f);
        if (auto* hands = head.GetComponentInChildren<HeadEvolveSet>(true)) {
            hands->SetEvolveStage(0);
        }
        auto target = std::make_unique<Engine::RenderTarget>(kSize, kSize);
        sceneRenderer.Render(studio, renderer, target.get(), &camera);
        Engine::DestroyImmediate(head);

        Engine::UiSpriteRegistry::Entry entry;
        entry.sprite.id = kFirstSpriteId + static_cast<int>(i);
        entry.sprite.name = record.Icon;
        entry.sprite.size = glm::vec2(static_cast<float>(kSize));
        entry.texture = target->ColorTexture().get();
        sprites.Add(entry);
        targets.push_back(std::move(target));
    }
}

void BakeShopHeadIcons(Engine::Scene& scene, Engine::IRenderer& renderer,
                       Engine::UiSpriteRegistry& sprites, ShopHeadIcons::Targets& targets) {
    for (int i = 0; i < scene.RootCount(); ++i) {
        Engine::GameObject& root = scene.GetRoot(i);
        if (root.GetName() != "ShopRoom") continue;
        if (auto* icons = root.GetComponent<ShopHeadIcons>(); icons && !icons->IsBaked()) {
            icons->Bake(renderer, sprites, targets);
        }
    }
}

}  // namespace Zorbit
