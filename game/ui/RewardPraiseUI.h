#pragma once
// RewardPraiseUI: a word of praise ("AWESOME!") that pops over the runner and fades away.
//
// Contract:
// - SetParts prepares one animation, kept for the widget's life: the text fades to alpha 0
//   (ease in-cubic) over AnimationDuration() while it moves by MoveShift() from where it was
//   placed. The animation is completed at once, so the text starts invisible.
// - Show(text) sets the text and plays that animation again from the start (a show during a
//   running one restarts it).

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Text;
}

namespace Zorbit {

class RewardPraiseUI : public Engine::Component {
public:
    struct Parts {
        Engine::Text* textMesh = nullptr;
    };

    // Designer values first: they are read when the parts are set.
    void SetAnimation(float duration, const glm::vec3& moveShift);
    void SetParts(const Parts& parts);
    float AnimationDuration() const { return _animationDuration; }
    const glm::vec3& MoveShift() const { return _moveShift; }

    void Show(const std::string& text);

protected:
    void OnDestroy() override;

private:
    void Prepare();

    Parts _parts;
    float _animationDuration = 1.0f;
    glm::vec3 _moveShift{0.0f, 120.0f, 0.0f};
    Engine::TweenPtr _tween;
};

}  // namespace Zorbit
