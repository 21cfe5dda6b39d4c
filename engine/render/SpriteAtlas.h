#pragma once
// SpriteAtlas: the game's icons, drawn procedurally with anti-aliased shapes into one
// texture at start-up (the game ships no image files). Text refers to them by number
// with "<sprite=N/>", N being the SpriteIcon value.

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace Engine {

enum class SpriteIcon : int {
    Coin = 0,
    Advert,
    Lock,
    Star,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Hand,
    Play,
    Settings,
    Sound,
    Vibration,
    Shop,
    Check,
    Cross,
    Plus,
    Heart,
    Gem,
    Bolt,
    Count
};

const char* ToString(SpriteIcon icon);

class SpriteAtlas {
public:
    // `cellSize` pixels per icon; the atlas is a grid of 8 columns.
    static std::unique_ptr<SpriteAtlas> Generate(int cellSize = 128);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    int Count() const { return static_cast<int>(SpriteIcon::Count); }
    // u0, v0, u1, v1 of sprite `index`; an index out of range gives the first sprite.
    glm::vec4 Uv(int index) const;
    glm::vec4 Uv(SpriteIcon icon) const { return Uv(static_cast<int>(icon)); }

private:
    std::shared_ptr<Texture> _texture;
    int _cellSize = 128;
    int _columns = 8;
    int _rows = 3;
};

}  // namespace Engine
