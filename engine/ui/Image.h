#pragma once
// Image: a sprite, or a plain colour when it has no sprite, drawn in its rect.
//
// Contract:
// - Simple stretches the sprite over the rect (keeping the sprite's aspect inside the rect,
//   placed by the pivot, when preserveAspect is set and the sprite has a size).
// - Sliced keeps the sprite's border at its size and stretches the middle (9-slice); borders
//   larger than the rect shrink in proportion. Without a sprite border it draws as Simple.
// - Filled shows the fillAmount (0..1) part of the rect: Horizontal from the left (origin 0)
//   or right (1); Vertical from the bottom (0) or top (1); Radial360 sweeps around the centre
//   from the bottom (0), right (1), top (2) or left (3) edge, clockwise or not.
// - The dissolve factor (0 none .. 1 fully dissolved) is passed to the UI shader as is.
// - BuildMesh() is the geometry to draw: local positions and sprite texture coordinates.
// - As a layout element it prefers the sprite's native size (0 without a sprite).

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIMesh.h"

namespace Engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::optional<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::optional<Sprite> sprite);
    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);  // clamped to 0..1
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }
    float DissolveFactor() const { return _dissolve; }
    void SetDissolveFactor(float factor);  // clamped to 0..1
    // Sizes the rect to the sprite's native size (no change without a sprite size).
    void SetNativeSize();

    // The local rect the sprite covers: the RectTransform's rect, narrowed by preserveAspect.
    Rect DrawRect() const;
    UIMesh BuildMesh() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }

private:
    void AddSliced(UIMesh& mesh, const Rect& rect) const;
    void AddFilled(UIMesh& mesh, const Rect& rect) const;
    void AddRadial(UIMesh& mesh, const Rect& rect) const;

    std::optional<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    float _dissolve = 0.0f;
};

}  // namespace Engine
