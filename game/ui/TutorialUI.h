#pragma once
// TutorialUI: the animated hints that teach the controls: a hand tracing a left-right gesture
// (steering, first level's main menu) or a figure of eight (moving the crowd in a fight), with a
// short caption under it.
//
// Contract:
// - The gestures are designer points: the direct children of the arrows and infinity
//   containers, in child order.
// - ShowArrowsTutorial() activates the arrows container, deactivates the infinity one, sets the
//   caption "SWIPE TO STEER" and shows; ShowInfinityTutorial() does the opposite with
//   "DRAG TO MOVE THE CROWD".
// - Showing activates the widget with the group alpha at 0, waits one frame (so layout has placed
//   the points), puts the hand on the first point, fades the group in over 1 s and moves the hand
//   through the other points along a Catmull-Rom path in Duration() seconds, linear, restarting
//   from the first point after every run, forever. Showing again restarts with a new path.
// - Hide(): only while active: fades the group out over 1 s, then kills the hand's path and
//   deactivates the widget. A show during the fade-out wins.

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine

namespace Zorbit {

class TutorialUI : public Engine::Component {
public:
    struct Parts {
        Engine::RectTransform* infinity = nullptr;
        Engine::RectTransform* arrows = nullptr;
        Engine::RectTransform* pointer = nullptr;
        Engine::CanvasGroup* group = nullptr;
        Engine::Text* caption = nullptr;
    };

    void SetParts(const Parts& parts) { _parts = parts; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }

    void ShowArrowsTutorial();
    void ShowInfinityTutorial();
    void Hide();

    // The running gesture tween (null while none runs).
    const Engine::TweenPtr& Animation() const { return _animation; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Show(Engine::RectTransform* container, const char* caption);
    void StartTutor(Engine::RectTransform& container);

    Parts _parts;
    float _duration = 2.0f;
    Engine::RectTransform* _pending = nullptr;
    long long _shownAtFrame = 0;
    Engine::TweenPtr _animation;
    Engine::TweenPtr _fade;
};

}  // namespace Zorbit
