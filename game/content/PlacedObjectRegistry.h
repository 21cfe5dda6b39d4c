#pragma once
// PlacedObjectRegistry: the builders of the objects a level file places, by type name. A level
// file's object { "type": "...", "at": ..., "offset": ..., designer fields } goes to the builder
// registered for its type, which reads the designer fields when the file is loaded and returns
// what puts the object into each instance of the level.
//
// Contract:
// - A builder reports every problem of its designer fields on the node it is given and returns
//   nothing when the object cannot be built; "type", "at" and "offset" are read by the loader.
// - Registering a type twice is a programming error: std::logic_error.
// - DefaultPlacedObjects() holds the types that need nothing but their own fields: the track
//   objects (TrackObjectFiles.h). The loader
//   adds the types checked against other files: "PlaceholderHead" (against the head groups).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelTemplateBuilder.h"

namespace Engine {
class Template;
}

namespace Zorbit {

struct HeadsContent;

class ContentNode;

class PlacedObjectRegistry {
public:
    using Spawn = std::function<void(const LevelSite&, const PlacedObjectPose&)>;
    using Builder = std::function<std::optional<Spawn>(const ContentNode& object)>;

    void Register(std::string type, Builder builder);
    const Builder* Find(std::string_view type) const;
    std::vector<std::string> Types() const;

private:
    std::map<std::string, Builder, std::less<>> _builders;
};

// What the content loader resolves names against: the placed-object builders and the gun
// templates that gun tables name (the built-in gun models, GunTemplates.h; they must outlive the
// loaded content).
struct ContentRegistry {
    PlacedObjectRegistry Objects;
    std::map<std::string, const Engine::Template*, std::less<>> Guns;
    // The kinds of head the arenas' enemies and the final tracks' bosses must name; null leaves
    // those ids unchecked (they are then looked up only when the level is played).
    const HeadsContent* Heads = nullptr;
};

PlacedObjectRegistry DefaultPlacedObjects();
ContentRegistry DefaultContentRegistry();

}  // namespace Zorbit
