#pragma once
// UIKit: the game's look for screens built in code: its palette, its sprites (the renderer's
// generated icons and rounded shapes, by the ids UiSpriteRegistry gives them) and short-hands for
// the parts every screen is made of. Lengths are canvas units at the 720 x 1280 reference.
//
// Every graphic made here is no raycast target unless it says so: HUD art and labels never take a
// touch that is meant for the game; buttons, panels and drag areas turn it on.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Scene;
class Text;
}  // namespace Engine

namespace Zorbit::UIKit {

namespace Palette {
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kInk{0.16f, 0.2f, 0.38f, 1.0f};
inline constexpr glm::vec4 kShade{0.1f, 0.15f, 0.35f, 0.25f};
inline constexpr glm::vec4 kDim{0.05f, 0.08f, 0.2f, 0.65f};
inline constexpr glm::vec4 kOrange{1.0f, 0.55f, 0.2f, 1.0f};
inline constexpr glm::vec4 kOrangeDark{0.85f, 0.35f, 0.1f, 1.0f};
inline constexpr glm::vec4 kBlue{0.3f, 0.62f, 1.0f, 1.0f};
inline constexpr glm::vec4 kBlueDark{0.2f, 0.45f, 0.9f, 1.0f};
inline constexpr glm::vec4 kGreen{0.3f, 0.8f, 0.45f, 1.0f};
inline constexpr glm::vec4 kGreenDark{0.18f, 0.6f, 0.32f, 1.0f};
inline constexpr glm::vec4 kRed{0.95f, 0.32f, 0.32f, 1.0f};
inline constexpr glm::vec4 kRedDark{0.75f, 0.18f, 0.2f, 1.0f};
inline constexpr glm::vec4 kGrey{0.72f, 0.75f, 0.82f, 1.0f};
inline constexpr glm::vec4 kGreyDark{0.52f, 0.55f, 0.64f, 1.0f};
inline constexpr glm::vec4 kTrack{0.85f, 0.88f, 0.95f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr glm::vec4 kPurple{0.62f, 0.45f, 1.0f, 1.0f};
inline constexpr glm::vec4 kSky{0.45f, 0.75f, 1.0f, 1.0f};
}  // namespace Palette

// Anchor and pivot points of a rect, as fractions of its parent (0, 0 bottom left).
namespace Anchors {
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTopCenter{0.5f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kLeft{0.0f, 0.5f};
inline constexpr glm::vec2 kCenter{0.5f, 0.5f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kBottom{0.5f, 0.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 0.0f};
}  // namespace Anchors

// The banner advert's strip along the screen's edge, in canvas units: screens keep what must be
// seen and touched clear of it.
inline constexpr float kBannerHeight = 100.0f;

// A white rounded rectangle (draw it Sliced), a circle or pill, and an icon of the atlas.
Engine::Sprite Panel();
Engine::Sprite Circle();
Engine::Sprite Icon(Engine::SpriteIcon icon);
// "<sprite=N/>" for an inline icon in a Text.
std::string InlineIcon(Engine::SpriteIcon icon);

// A child rect with its anchors (both at `anchor`), pivot, position and size.
Engine::RectTransform& Place(Engine::Scene& scene, Engine::RectTransform& parent,
                             const std::string& name, glm::vec2 anchor, glm::vec2 pivot,
                             glm::vec2 position, glm::vec2 size);
// A child covering its parent, inset by left, bottom, right, top.
Engine::RectTransform& Fill(Engine::Scene& scene, Engine::RectTransform& parent,
                            const std::string& name, glm::vec4 inset = glm::vec4(0.0f));

Engine::Image& AddImage(Engine::RectTransform& rect, const Engine::Sprite& sprite,
                        const glm::vec4& color);
// A panel image drawn 9-sliced.
Engine::Image& AddPanel(Engine::RectTransform& rect, const glm::vec4& color);
// A one-line label (no wrap, rich text on).
Engine::Text& AddText(Engine::RectTransform& rect, std::string text, float size,
                      const glm::vec4& color, Engine::TextAnchor alignment);

// A raised button: a darker lip under a face of `shape` (Panel or Circle), with its Button on
// the face. Returns the face's Button; the face is the button's first child.
Engine::Button& AddRaisedButton(Engine::Scene& scene, Engine::RectTransform& rect,
                                const Engine::Sprite& shape, const glm::vec4& face,
                                const glm::vec4& lip);
// A soft drop shadow under `rect`'s area: a sibling placed before it, offset down.
void AddShadow(Engine::Scene& scene, Engine::RectTransform& parent, Engine::RectTransform& rect,
               const Engine::Sprite& shape);

}  // namespace Zorbit::UIKit
