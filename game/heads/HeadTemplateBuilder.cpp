/*
 * Checks a head's description and assets, then packs copies of them into a build function that
 * assembles the object tree on the root it is given. FillHead moves the rule values into the Head
 * component, and the rest of the function adds the looks, the two capsules and the banners. The
 * body sizes all follow from stage 0's radius and the look's size.
 */
#include "game/heads/HeadTemplateBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/heads/Head.h"
#include "game/heads/HeadPresenter.h"
#include "game/heads/HeadTrigger.h"
#include "game/heads/view/HeadLookBuilder.h"
#include "game/shooting/GameLayers.h"
#include "game/shooting/WaterShootable.h"
#include "game/ui/HeadBannerContainer.h"

namespace Zorbit {

namespace {

constexpr float kTriggerShrink = 0.8f;  // the trigger's share of the shootable's radius

Engine::GameObject& Child(Engine::GameObject& root, const char* name) {
    return root.GetScene().CreateGameObject(name, &root.GetTransform());
}

// Stages are copied in order, because the index in the list is the stage number. The config is
// stored as a pointer, not copied.
void FillHead(Head& head, const HeadDescription& description, const HeadAssets& assets) {
    head._id = description.ID;
    head._canRanged = description.CanRanged;
    head._thirst._max = description.ThirstMax;
    head._evolve._startStage = description.StartStage;
    head._evolve._data.clear();
    for (const HeadEvolveStage& stage : description.Stages) {
        EvolveHeadModel::EvolveData data;
        data._health = stage.Health;
        data._damage = stage.Damage;
        data._radius = stage.Radius;
        head._evolve._data.push_back(data);
    }
    head._config = assets.Config;
}

}  // namespace

// Both checks run while the template is being made, so bad content fails here and not when a head
// is built. The build function relies on them when it takes the first stage.
HeadTemplate BuildHeadTemplate(const HeadDescription& description, const HeadAssets& assets) {
    if (description.Stages.empty()) {
        throw std::invalid_argument("BuildHeadTemplate: head " + std::to_string(description.ID) +
                                    " has no evolution stage");
    }
    if (!assets.Config) throw std::invalid_argument("BuildHeadTemplate: no HeadConfig");
    // Capturing by value lets the template outlive both arguments, though the configs behind the
    // asset pointers must still live on.
    Engine::Template object("Head", [description, assets](Engine::GameObject& root) {
        FillHead(root.AddComponent<Head>(), description, assets);
        root.AddComponent<HeadPresenter>();

        BuildHeadLook(Child(root, "View"), description.Look);

        const float radius = description.Stages.front().Radius * description.Look.Size;
        // A capsule cannot be shorter than its two round ends. Radius 0.5 at size 1.2 gives 0.6
        // and a height of 2.4; radius 1.5 at size 1 raises the height from 2 to 3.
        const float height = std::max(kBodyHeight * description.Look.Size, 2.0f * radius);
        const glm::vec3 center(0.0f, height * 0.5f, 0.0f);
        Engine::GameObject& shootable = Child(root, "Shootable");
        shootable.SetLayer(GameLayers::Shootable);  // the only layer the water rays see
        shootable.AddComponent<WaterShootable>()._type = WaterShootable::Type::Head;
        shootable.AddComponent<Engine::CapsuleCollider>(radius, height, 1, center);

        Engine::GameObject& trigger = Child(root, "Trigger");
        trigger.AddComponent<HeadTrigger>();
        // Height and radius shrink by the same margin around the same centre. A capsule of radius
        // 0.5 and height 2 gets a trigger of 0.4 and 1.8, which leaves 0.1 on all sides.
        const float innerRadius = radius * kTriggerShrink;
        trigger
            .AddComponent<Engine::CapsuleCollider>(
                innerRadius, height - 2.0f * (radius - innerRadius), 1, center)
            .SetIsTrigger(true);

        Engine::GameObject& banners = Child(root, "Banners");
        banners.GetTransform().SetLocalPosition(
            {0.0f, kBannerHeight * description.Look.Size, 0.0f});
        auto& container = banners.AddComponent<HeadBannerContainer>();
        if (assets.BannerTemplate && assets.RewardBannerTemplate) {
            container.SetTemplates(*assets.BannerTemplate, *assets.RewardBannerTemplate);
        }
    });
    return HeadTemplate{description.ID, std::move(object)};
}

}  // namespace Zorbit
