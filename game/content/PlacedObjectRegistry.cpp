#include "game/content/PlacedObjectRegistry.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/content/ContentValidator.h"
#include "game/level/PlaceholderHead.h"

namespace Zorbit {

void PlacedObjectRegistry::Register(std::string type, Builder builder) {
    if (_builders.contains(type)) {
        throw std::logic_error("PlacedObjectRegistry: \"" + type + "\" is registered twice");
    }
    _builders.emplace(std::move(type), std::move(builder));
}

const PlacedObjectRegistry::Builder* PlacedObjectRegistry::Find(std::string_view type) const {
    auto found = _builders.find(type);
    return found == _builders.end() ? nullptr : &found->second;
}

std::vector<std::string> PlacedObjectRegistry::Types() const {
    std::vector<std::string> types;
    for (const auto& [type, ignored] : _builders) types.push_back(type);
    return types;
}

PlacedObjectRegistry DefaultPlacedObjects() {
    PlacedObjectRegistry registry;
    // How the head is chosen (a group's random opened head or the reward head) arrives with the
    // head groups; until then a placeholder carries no designer fields.
    registry.Register("PlaceholderHead", [](const ContentNode& object) {
        object.OnlyFields({"type", "at", "offset"});
        return std::optional<PlacedObjectRegistry::Spawn>(
            [](const LevelSite& site, const PlacedObjectPose& pose) {
                Engine::GameObject& head = site.Heads.GetScene().CreateGameObject(
                    "PlaceholderHead", &site.Heads.GetTransform());
                head.GetTransform().SetPosition(pose.Position);
                head.GetTransform().SetRotation(pose.Rotation);
                head.AddComponent<PlaceholderHead>();
            });
    });
    return registry;
}

ContentRegistry DefaultContentRegistry() {
    return {DefaultPlacedObjects(), {}};
}

}  // namespace Zorbit
