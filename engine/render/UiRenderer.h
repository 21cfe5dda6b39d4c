#pragma once
// UiRenderer: draws the retained UI (engine/ui) through IRenderer::SubmitUI.
//
// Contract:
// - Collect(scene) turns UIDrawList::Collect(scene) into UiQuads in the same back-to-front
//   order; Draw() submits them. Call Draw between BeginFrame and EndFrame; the quads stay
//   valid until the next Collect.
// - Positions: a graphic's local rect is mapped to screen pixels by its world centre and its
//   world scale (canvas scale, RectTransform scale and every parent's). UiQuad is axis
//   aligned, so rotation is dropped: a rotated rect keeps its scaled size around its centre.
// - Image: colour = FinalColor (selectable tint and CanvasGroup alpha included); a sprite is
//   looked up in the UiSpriteRegistry (an unknown one draws as plain colour, one warning).
//   Sliced keeps the sprite border at its canvas size (shrunk in proportion when the rect is
//   smaller). Filled: Horizontal and Vertical from origin 0 are cut in the shader; from origin
//   1 the quad is cropped to the shown part. Radial360 always sweeps clockwise from the top
//   (UiQuad's only radial); other origins and directions draw the same way. Dissolve is
//   passed as is. Nothing is emitted for a graphic that is fully transparent or empty.
// - Text: Text::Layout() placed with the FontTextMeasurer's pens; one quad per visible glyph
//   (spaces and glyphs without ink emit none) and one per inline sprite (a square of the
//   line's SpriteAdvance, centred on the line, in its own colours with the text's alpha).
//   Layout must come from the same measurer: install it with Text::SetMeasurer (a different
//   one is drawn anyway, with one warning). Without a measurer texts are skipped.
// - Steady state allocates nothing here: the quad buffer is reused and each Text's glyphs are
//   cached until its text, size, rect or flags change (TextLayoutsBuilt counts rebuilds).
//   UIDrawList::Collect itself still returns a fresh vector per call.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/UiQuad.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIDrawList.h"

namespace Engine {

class FontTextMeasurer;
class Image;
class IRenderer;
class Scene;
class Text;
class Texture;
class UiSpriteRegistry;

class UiRenderer {
public:
    // Both are borrowed and must outlive the renderer; `text` may be null.
    UiRenderer(const UiSpriteRegistry& sprites, const FontTextMeasurer* text);

    std::span<const UiQuad> Collect(const Scene& scene);
    void Draw(const Scene& scene, IRenderer& renderer);

    int TextLayoutsBuilt() const { return _layoutsBuilt; }

private:
    // Local rect space → screen pixels, rotation dropped.
    struct Placement {
        glm::vec2 worldCenter{0.0f};
        glm::vec2 localCenter{0.0f};
        glm::vec2 scale{1.0f};
        glm::vec2 Pixel(glm::vec2 local) const {
            return worldCenter + (local - localCenter) * scale;
        }
    };
    struct LocalQuad {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec4 uv{0.0f};
        const Texture* texture = nullptr;
        bool sprite = false;
    };
    struct TextEntry {
        std::string text;
        float fontSize = 0.0f;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = false, rich = false, bestFit = false;
        int minSize = 0, maxSize = 0;
        Rect rect;
        const void* measurer = nullptr;
        std::vector<LocalQuad> quads;
        std::uint64_t lastFrame = 0;
    };

    void AddImage(const Image& image);
    void AddText(const Text& text);
    const TextEntry& Layout(const Text& text, const Rect& rect);
    void WarnOnce(const std::string& what);

    const UiSpriteRegistry& _sprites;
    const FontTextMeasurer* _text;
    std::vector<UiQuad> _quads;
    std::vector<UIDrawItem> _items;
    std::vector<Canvas*> _canvases;
    std::unordered_map<const Text*, TextEntry> _texts;
    std::vector<std::string> _warned;
    std::uint64_t _frame = 0;
    int _layoutsBuilt = 0;
};

}  // namespace Engine
