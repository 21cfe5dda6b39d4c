/*
 * The constructor fills one flat list through Add, atlas cells first and then the two shapes, and
 * lookups scan that list. Add keeps ids unique by overwriting a match in place. Find and FindId
 * return pointers into the list, so a later Add may invalidate them, while GetId returns a copy.
 */
#include "engine/render/UiSpriteRegistry.h"

#include <algorithm>

namespace Engine {

UiSpriteRegistry::UiSpriteRegistry(const SpriteAtlas& atlas) {
    for (int i = 0; i < atlas.Count(); ++i) {
        const glm::vec4 uv = atlas.Uv(i);
        Entry e;
        e.sprite.id = i;
        e.sprite.name = ToString(static_cast<SpriteIcon>(i));
        e.sprite.size = glm::vec2(kIconSize);
        // The atlas gives two corners but uvRect holds origin and size: (0.25, 0.5, 0.5, 0.75)
        // becomes {0.25, 0.5, 0.25, 0.25}.
        e.sprite.uvRect = {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y};
        e.texture = atlas.GetTexture().get();
        Add(std::move(e));
    }
    Entry panel;
    panel.sprite.id = kPanelId;
    panel.sprite.name = "Panel";
    // Three radii make 96 units, leaving a 32-unit middle between two 32-unit borders.
    panel.sprite.size = glm::vec2(kPanelRadius * 3.0f);
    panel.sprite.border = glm::vec4(kPanelRadius);
    panel.cornerRadius = kPanelRadius;
    Add(std::move(panel));
    Entry circle;
    circle.sprite.id = kCircleId;
    circle.sprite.name = "Circle";
    circle.sprite.size = glm::vec2(kIconSize);
    circle.sprite.border = glm::vec4(kIconSize * 0.5f);
    circle.round = true;
    Add(std::move(circle));
}

void UiSpriteRegistry::Add(Entry entry) {
    for (Entry& e : _entries) {
        if (e.sprite.id == entry.sprite.id) {
            e = std::move(entry);
            return;
        }
    }
    _entries.push_back(std::move(entry));
}

const UiSpriteRegistry::Entry* UiSpriteRegistry::FindId(int id) const {
    if (id < 0) return nullptr;
    const auto it = std::find_if(_entries.begin(), _entries.end(),
                                 [id](const Entry& e) { return e.sprite.id == id; });
    return it == _entries.end() ? nullptr : &*it;
}

const UiSpriteRegistry::Entry* UiSpriteRegistry::Find(const Sprite& sprite) const {
    if (sprite.id >= 0) return FindId(sprite.id);
    const auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
        // Without the empty check, a sprite with neither id nor name would match an unnamed entry.
        return !sprite.name.empty() && e.sprite.name == sprite.name;
    });
    return it == _entries.end() ? nullptr : &*it;
}

Sprite UiSpriteRegistry::GetId(int id) const {
    const Entry* e = FindId(id);
    return e ? e->sprite : Sprite{};
}

}  // namespace Engine
