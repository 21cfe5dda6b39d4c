/*
 * Plays a looping hand gesture along designer points, with a fade in and out. A show only prepares
 * the widget and parks the container in _pending; Update starts the gesture on a later frame, and
 * Hide fades it away. The fade and the path have separate handles, so the hand can keep moving
 * while the group fades out.
 */
#include "game/ui/TutorialUI.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UITweens.h"

namespace Zorbit {

namespace {
// Seconds, for fading in and for fading out.
constexpr float kFadeDuration = 1.0f;
}

void TutorialUI::ShowArrowsTutorial() {
    if (_parts.arrows) _parts.arrows->GetGameObject().SetActive(true);
    if (_parts.infinity) _parts.infinity->GetGameObject().SetActive(false);
    Show(_parts.arrows, "SWIPE TO STEER");
}

void TutorialUI::ShowInfinityTutorial() {
    if (_parts.arrows) _parts.arrows->GetGameObject().SetActive(false);
    if (_parts.infinity) _parts.infinity->GetGameObject().SetActive(true);
    Show(_parts.infinity, "DRAG TO MOVE THE CROWD");
}

void TutorialUI::Show(Engine::RectTransform* container, const char* caption) {
    // Killing the fade also drops a running fade-out, whose completion would otherwise deactivate
    // the widget that is being shown again.
    UITweens::Kill(_fade);
    UITweens::Kill(_animation);
    GetGameObject().SetActive(true);
    if (_parts.group) _parts.group->SetAlpha(0.0f);
    if (_parts.caption) _parts.caption->SetText(caption);
    // A null container leaves nothing pending, so no gesture starts and the group stays at alpha
    // 0.
    _pending = container;
    _shownAtFrame = Engine::Time::FrameCount();
}

void TutorialUI::Update() {
    // Shown in frame 10, the gesture is held back through frame 10 and starts in frame 11 at the
    // earliest.
    if (!_pending || Engine::Time::FrameCount() <= _shownAtFrame) return;
    Engine::RectTransform* container = _pending;
    // Cleared before starting, so each show starts its gesture once.
    _pending = nullptr;
    StartTutor(*container);
}

// Collects the children's world positions in child order, then starts the fade and the path.
// Without points there is only the fade; with one point the hand is placed there and stays still.
void TutorialUI::StartTutor(Engine::RectTransform& container) {
    std::vector<glm::vec3> points;
    Engine::Transform& t = container.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        Engine::Transform& child = t.GetChild(i);
        // Reading a rect brings its layout (and its parents') up to date, so the world position
        // is where the point sits on the current screen.
        if (auto* rect = child.GetGameObject().GetComponent<Engine::RectTransform>()) {
            (void)rect->GetRect();
        }
        points.push_back(child.Position());
    }
    if (_parts.group) _fade = UITweens::FadeGroup(*_parts.group, 1.0f, kFadeDuration);
    if (points.empty() || !_parts.pointer) return;
    Engine::Transform& hand = _parts.pointer->GetTransform();
    hand.SetPosition(points.front());
    if (points.size() < 2) return;
    // The path starts where the hand is at its first step, the first point, and every restart
    // of the loop goes back there.
    std::vector<glm::vec3> path(points.begin() + 1, points.end());
    _animation = Engine::Tweens::Path(hand, std::move(path), _duration)
                     ->SetEase(Engine::Ease::Linear)
                     ->SetLoops(-1, Engine::LoopType::Restart);
}

void TutorialUI::Hide() {
    if (!GetGameObject().ActiveSelf()) return;
    // A hide that comes before the gesture has started must cancel it, or Update would fade the
    // group back in.
    _pending = nullptr;
    UITweens::Kill(_fade);
    // Without a group there is nothing to fade, so the widget is switched off at once.
    if (!_parts.group) {
        UITweens::Kill(_animation);
        GetGameObject().SetActive(false);
        return;
    }
    _fade = UITweens::FadeGroup(*_parts.group, 0.0f, kFadeDuration);
    // The path is killed only when the fade ends, so the hand does not freeze while still visible.
    _fade->OnComplete([this] {
        UITweens::Kill(_animation);
        GetGameObject().SetActive(false);
    });
}

void TutorialUI::OnDestroy() {
    // The fade's completion uses this, so it must not outlive the widget.
    UITweens::Kill(_fade);
    UITweens::Kill(_animation);
}

}  // namespace Zorbit
