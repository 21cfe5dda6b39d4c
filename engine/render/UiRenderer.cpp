/*
 * Converts a scene's UI graphics into one list of pixel-space quads and hands it to the renderer.
 * Each frame the draw list is collected in order; images become one quad at most, texts one per
 * visible glyph or inline sprite. Image quads are worked out anew each time, while text layouts
 * are cached in local coordinates and only mapped to pixels and coloured per frame. A frame
 * counter marks the cached texts in use, and the rest are dropped at the end of collection.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/render/IRenderer.h"
#include "engine/render/UiSpriteRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

namespace Engine {

namespace {

// The Sprite's uvRect (x, y, w, h) as UiQuad's (u0, v0, u1, v1).
glm::vec4 QuadUv(const glm::vec4& r) {
    return {r.x, r.y, r.x + r.z, r.y + r.w};
}

}  // namespace

UiRenderer::UiRenderer(const UiSpriteRegistry& sprites, const FontTextMeasurer* text)
    : _sprites(sprites), _text(text) {}

void UiRenderer::Draw(const Scene& scene, IRenderer& renderer) {
    const std::span<const UiQuad> quads = Collect(scene);
    if (!quads.empty()) renderer.SubmitUI(quads);
}

// The returned span views _quads, so it holds only until the next Collect. Quads are appended in
// draw-list order, which decides what covers what; graphics that are neither Image nor Text add
// nothing.
std::span<const UiQuad> UiRenderer::Collect(const Scene& scene) {
    ++_frame;
    _quads.clear();
    UIDrawList::Collect(scene, _items, _canvases);
    for (const UIDrawItem& item : _items) {
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            AddImage(*image);
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            AddText(*text);
        }
    }
    // Forget texts that were not drawn this frame (destroyed, disabled, or off screen).
    std::erase_if(_texts, [this](const auto& kv) { return kv.second.lastFrame != _frame; });
    return _quads;
}

namespace {

struct Mapped {
    glm::vec2 worldCenter;
    glm::vec2 scale;
};

// World centre of `local`'s centre and the world scale of the rect's axes, in pixels.
Mapped Map(const RectTransform& rect, const Rect& local) {
    // The lengths of the first two columns are the axis scales. Rotation drops out of them, so a
    // rotated rect is still drawn upright, around its true centre.
    const glm::mat4& m = rect.GetTransform().LocalToWorldMatrix();
    const glm::vec4 c = m * glm::vec4(local.Center(), 0.0f, 1.0f);
    return {glm::vec2(c), glm::vec2(glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1])))};
}

}  // namespace

void UiRenderer::AddImage(const Image& image) {
    const glm::vec4 color = image.FinalColor();
    if (color.a <= 0.0f) return;
    const Rect local = image.DrawRect();  // brings the RectTransform up to date
    if (local.size.x <= 0.0f || local.size.y <= 0.0f) return;
    const Mapped map = Map(image.GetRectTransform(), local);
    const Placement place{map.worldCenter, local.Center(), map.scale};

    UiQuad q;
    q.min = place.Pixel(local.Min());
    q.max = place.Pixel(local.Max());
    q.color = color;
    q.dissolve = image.DissolveFactor();
    const glm::vec2 pixels = q.max - q.min;
    // Corner radii have a single value, so under uneven scaling the smaller axis decides: a radius
    // of 8 at scale (2, 1) stays 8 pixels.
    const float unit = std::min(map.scale.x, map.scale.y);

    const UiSpriteRegistry::Entry* entry = nullptr;
    if (const auto& sprite = image.GetSprite()) {
        // When nothing is found, q.texture stays null and the quad is drawn in the image's colour
        // alone.
        entry = _sprites.Find(*sprite);
        if (!entry) {
            WarnOnce("UiRenderer: unknown sprite id " + std::to_string(sprite->id) + " name '" +
                     sprite->name + "', drawn as plain colour");
        } else {
            q.texture = entry->texture;
            q.uv = QuadUv(sprite->uvRect);
            // A round entry gets half its shorter side, so 100 x 40 pixels gives a radius of 20
            // and a pill shape.
            q.cornerRadius =
                entry->round ? 0.5f * std::min(pixels.x, pixels.y) : entry->cornerRadius * unit;
        }
    }

    switch (image.GetType()) {
        case Image::Type::Simple: break;
        case Image::Type::Sliced: {
            const auto& sprite = image.GetSprite();
            // Without a texture or a border there is nothing to slice, and the quad is stretched
            // like a Simple one.
            if (!q.texture || !sprite || !sprite->HasBorder()) break;
            // Borders keep their canvas size; when they do not fit they shrink in proportion.
            glm::vec4 slice = sprite->border * glm::vec4(map.scale, map.scale);
            // Components axis and axis + 2 are opposite borders: left and right, then bottom and
            // top. Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to 20 each. The
            // axes shrink independently.
            for (int axis = 0; axis < 2; ++axis) {
                const float sum = slice[axis] + slice[axis + 2];
                if (sum > pixels[axis] && sum > 0.0f) {
                    const float k = pixels[axis] / sum;
                    slice[axis] *= k;
                    slice[axis + 2] *= k;
                }
            }
            // Keeps the divisions below away from zero for a sprite without a size.
            const glm::vec2 size = glm::max(sprite->size, glm::vec2(1e-6f));
            const glm::vec2 uvSize(sprite->uvRect.z, sprite->uvRect.w);
            q.slice = slice;
            // Taken from the unscaled border, so the same part of the texture is used however
            // small the border is on screen. A border of 16 on a 64-wide sprite covering 0.25 of
            // the atlas gives 0.0625.
            q.sliceUv = glm::vec4(
                sprite->border.x / size.x * uvSize.x, sprite->border.y / size.y * uvSize.y,
                sprite->border.z / size.x * uvSize.x, sprite->border.w / size.y * uvSize.y);
            break;
        }
        case Image::Type::Filled: {
            const float amount = image.FillAmount();
            // Returns instead of breaking, so an empty fill adds no quad at all.
            if (amount <= 0.0f) return;
            if (image.GetFillMethod() == Image::FillMethod::Radial360) {
                q.fillMethod = FillMethod::Radial;
                q.fill = amount;
                break;
            }
            const int axis = image.GetFillMethod() == Image::FillMethod::Horizontal ? 0 : 1;
            // Only origin 1 needs the quad itself cut; otherwise the full quad goes out and fill
            // tells the renderer how much to reveal.
            if (image.FillOrigin() != 1) {
                q.fillMethod = axis == 0 ? FillMethod::Horizontal : FillMethod::Vertical;
                q.fill = amount;
                break;
            }
            // From the right or the top: keep the far part of the quad and of its uv.
            q.min[axis] = q.max[axis] - pixels[axis] * amount;
            // The uv is cut by the same share as the quad so the picture is not squeezed: with uv
            // 0..1 and an amount of 0.25, drawing starts at 0.75. fill stays 1, as the quad is
            // already trimmed.
            q.uv[axis] = q.uv[axis + 2] - (q.uv[axis + 2] - q.uv[axis]) * amount;
            break;
        }
    }
    _quads.push_back(q);
}

// Returns the cached quads of a text, rebuilding them when an input of the layout differs.
// Anything new that affects the layout must be added to both the comparison and the copies below.
// Colour and transform are left out on purpose, because AddText applies them each frame. Needs a
// non-null _text.
const UiRenderer::TextEntry& UiRenderer::Layout(const Text& text, const Rect& rect) {
    TextEntry& e = _texts[&text];
    // Stamped before the early return, or an unchanged text would be erased at the end of Collect
    // and laid out again every frame.
    e.lastFrame = _frame;
    const void* measurer = &Text::Measurer();
    if (e.measurer == measurer && e.text == text.GetText() && e.fontSize == text.FontSize() &&
        e.alignment == text.Alignment() && e.wrap == text.Wrap() && e.rich == text.RichText() &&
        e.bestFit == text.BestFit() && e.minSize == text.BestFitMinSize() &&
        e.maxSize == text.BestFitMaxSize() && e.rect == rect) {
        return e;
    }
    // Line breaks and run positions come from Text's measurer but glyphs from _text, so with two
    // different ones the glyphs may not match the places made for them.
    if (measurer != static_cast<const void*>(_text)) {
        WarnOnce("UiRenderer: Text layout uses another measurer than the drawn font");
    }
    ++_layoutsBuilt;
    e.measurer = measurer;
    e.text = text.GetText();
    e.fontSize = text.FontSize();
    e.alignment = text.Alignment();
    e.wrap = text.Wrap();
    e.rich = text.RichText();
    e.bestFit = text.BestFit();
    e.minSize = text.BestFitMinSize();
    e.maxSize = text.BestFitMaxSize();
    e.rect = rect;
    e.quads.clear();

    const TextLayout layout = text.Layout();
    const float size = layout.fontSize;
    const float k = _text->Scale(size);
    const float ascent = _text->Ascent(size);
    const Texture* atlas = _text->GetFont().AtlasTexture().get();
    for (const TextLine& line : layout.lines) {
        // Layout gives the top of the line, while glyph offsets are relative to the baseline, one
        // ascent lower.
        const float baseline = line.top - ascent;
        for (const PlacedRun& r : line.runs) {
            if (r.run.kind == TextRun::Kind::Sprite) {
                const UiSpriteRegistry::Entry* entry = _sprites.FindId(r.run.spriteIndex);
                if (!entry) {
                    WarnOnce("UiRenderer: unknown inline sprite " +
                             std::to_string(r.run.spriteIndex));
                    // Only the picture is left out; the other runs keep their positions, so a gap
                    // remains.
                    continue;
                }
                const float side = _text->SpriteAdvance(size);
                const float middle = line.top - line.height * 0.5f;
                // Centres the sprite in its run and on the line's middle: a run of 40 with a side
                // of 32 leaves 4 on each side.
                const glm::vec2 min(r.x + (r.width - side) * 0.5f, middle - side * 0.5f);
                e.quads.push_back({min, min + glm::vec2(side), QuadUv(entry->sprite.uvRect),
                                   entry->texture, true});
                continue;
            }
            _text->ForEachGlyph(r.run.text, size, [&](const Font::Glyph& g, float pen) {
                // Leaves the lambda for this glyph only; spaces and other glyphs without an area
                // need no quad.
                if (g.size.x <= 0.0f || g.size.y <= 0.0f) return;
                const glm::vec2 min(r.x + pen + g.offset.x * k,
                                    baseline + (g.offset.y - g.size.y) * k);
                e.quads.push_back({min, min + g.size * k, g.uv, atlas, false});
            });
        }
    }
    return e;
}

void UiRenderer::AddText(const Text& text) {
    if (!_text) return;
    const glm::vec4 color = text.FinalColor();
    // Fully transparent text skips Layout and so is not stamped; its cache entry goes at the end
    // of this Collect and is rebuilt when the text shows again.
    if (color.a <= 0.0f) return;
    const Rect rect = text.GetRectTransform().GetRect();
    const TextEntry& e = Layout(text, rect);
    const Mapped map = Map(text.GetRectTransform(), rect);
    const Placement place{map.worldCenter, rect.Center(), map.scale};
    for (const LocalQuad& l : e.quads) {
        UiQuad q;
        q.min = place.Pixel(l.min);
        q.max = place.Pixel(l.max);
        q.uv = l.uv;
        q.texture = l.texture;
        // Inline sprites keep their own colours and take only the text's alpha. One without a
        // texture uses the text colour, as it would otherwise be a white box.
        q.color = l.sprite && l.texture ? glm::vec4(1.0f, 1.0f, 1.0f, color.a) : color;
        _quads.push_back(q);
    }
}

// Drawing repeats every frame, so the same problem would flood the log. The whole message is the
// key, which lets each different sprite id be reported once.
void UiRenderer::WarnOnce(const std::string& what) {
    if (std::find(_warned.begin(), _warned.end(), what) != _warned.end()) return;
    _warned.push_back(what);
    Log::Warning(what);
}

}  // namespace Engine
