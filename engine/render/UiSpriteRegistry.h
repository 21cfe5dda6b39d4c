#pragma once
// UiSpriteRegistry: what the UI's Sprite values (engine/ui/Sprite.h) stand for when drawn.
// engine/ui only carries ids and names; this maps them to a texture, or to a plain colour
// shape with rounded corners, for UiRenderer.
//
// Contract:
// - The generated SpriteAtlas icons are registered under id = SpriteIcon value and name =
//   ToString(icon), so "<sprite=N/>" in a Text and Get(SpriteIcon) mean the same cell.
// - "Panel" (kPanelId) is a white rounded rectangle whose corners keep kPanelRadius canvas
//   units at any size (the 9-slice look, drawn analytically). "Circle" (kCircleId) rounds as
//   far as the rect allows: a circle on a square, a pill on a long rect. Both have no texture,
//   so an Image's colour is the shape's colour.
// - Find() looks a sprite up by id when the id is >= 0, else by name; nullptr if unknown.
// - Sprites handed out carry the cell as uvRect (texture coordinates), a native size and, for
//   the shapes, a border so that Image::Type::Sliced applies.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Texture;

class UiSpriteRegistry {
public:
    struct Entry {
        Sprite sprite;
        const Texture* texture = nullptr;  // null: a plain colour shape
        float cornerRadius = 0.0f;         // canvas units
        bool round = false;                // corners as round as the rect allows
    };

    static constexpr int kPanelId = 100;
    static constexpr int kCircleId = 101;
    static constexpr float kPanelRadius = 32.0f;
    static constexpr float kIconSize = 64.0f;

    // Registers the atlas icons and the two shapes; the atlas must outlive the registry.
    explicit UiSpriteRegistry(const SpriteAtlas& atlas);

    // Adds (or replaces, by id) an entry; its sprite's id must be >= 0.
    void Add(Entry entry);
    const Entry* Find(const Sprite& sprite) const;
    const Entry* FindId(int id) const;

    Sprite Get(SpriteIcon icon) const { return GetId(static_cast<int>(icon)); }
    Sprite Panel() const { return GetId(kPanelId); }
    Sprite Circle() const { return GetId(kCircleId); }
    // A copy of the registered sprite; an unknown id gives a default Sprite (id -1).
    Sprite GetId(int id) const;

private:
    std::vector<Entry> _entries;
};

}  // namespace Engine
