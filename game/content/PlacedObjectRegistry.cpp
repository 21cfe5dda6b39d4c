/*
 * Keeps placed-object builders by type name and assembles the default set, together with the table
 * of guns by template name. Registration fills the map, and lookups hand back pointers into it
 * rather than copies.
 */
#include "game/content/PlacedObjectRegistry.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/content/ContentValidator.h"
#include "game/content/TrackObjectFiles.h"
#include "game/level/PlaceholderHead.h"
#include "game/shooting/GunTemplates.h"

namespace Zorbit {

void PlacedObjectRegistry::Register(std::string type, Builder builder) {
    // Tested before the moves below, while the type name is still intact for the message.
    if (_builders.contains(type)) {
        throw std::logic_error("PlacedObjectRegistry: \"" + type + "\" is registered twice");
    }
    _builders.emplace(std::move(type), std::move(builder));
}

const PlacedObjectRegistry::Builder* PlacedObjectRegistry::Find(std::string_view type) const {
    auto found = _builders.find(type);
    // An unknown type gives null, so the caller must test the result before using it.
    return found == _builders.end() ? nullptr : &found->second;
}

std::vector<std::string> PlacedObjectRegistry::Types() const {
    std::vector<std::string> types;
    for (const auto& [type, ignored] : _builders) types.push_back(type);
    return types;
}

PlacedObjectRegistry DefaultPlacedObjects() {
    PlacedObjectRegistry registry;
    RegisterTrackObjects(registry);
    return registry;
}

ContentRegistry DefaultContentRegistry() {
    // Heads stays null here, which leaves head ids unchecked unless the caller sets it.
    ContentRegistry registry{DefaultPlacedObjects(), {}};
    for (const Engine::Template* gun : GunTemplates::All())
        registry.Guns.emplace(gun->GetName(), gun);
    return registry;
}

}  // namespace Zorbit
