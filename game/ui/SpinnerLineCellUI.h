#pragma once
// SpinnerLineCellUI: one multiplier cell of the result screen's spinner.
//
// Contract:
// - Setup() writes the label: the multiplier followed by "x".
// - Unhighlight() kills a running highlight and sets the highlight's alpha to MinMaxFade().x.
// - HighlightAnimate(duration) unhighlights, then pulses the highlight's alpha to
//   MinMaxFade().y over `duration`, linear, yoyo, forever. Disabling the cell completes and kills
//   the pulse.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Zorbit {

class SpinnerLineCellUI : public Engine::Component {
public:
    void SetParts(Engine::Image* highlight, Engine::Text* textMesh) {
        _highlight = highlight;
        _textMesh = textMesh;
    }
    int Multiplicator() const { return _multiplicator; }
    void SetMultiplicator(int value) { _multiplicator = value; }
    glm::vec2 MinMaxFade() const { return _minMaxFade; }
    void SetMinMaxFade(glm::vec2 fade) { _minMaxFade = fade; }

    void Setup();
    void Unhighlight();
    void HighlightAnimate(float duration);
    bool IsHighlighted() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    int _multiplicator = 1;
    Engine::Image* _highlight = nullptr;
    Engine::Text* _textMesh = nullptr;
    glm::vec2 _minMaxFade{0.0f, 1.0f};
    Engine::TweenPtr _highlightTween;
};

}  // namespace Zorbit
