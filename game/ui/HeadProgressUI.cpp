/*
 * Shows the progress towards a head in two steps: Show stores the stats and prepares the icon,
 * then Play builds a sequence from those stored stats, so Show has to come first. SetPercent turns
 * a percent into the dissolve and the text; Show calls it once and Play's progress tween on its
 * steps. AppendPunch adds the opening effect behind the progress, and ColorOf picks the tint for
 * records without a picture.
 */
#include "game/ui/HeadProgressUI.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ResultShowTweens.h"
#include "game/ui/StarsParticlesUI.h"
#include "game/ui/UIKit.h"

namespace Zorbit {

namespace {

constexpr int kMinStars = 8;
constexpr int kMaxStarsExclusive = 12;

// A tween of one axis of `transform`'s local scale, the other axes left as they are.
Engine::TweenPtr ScaleAxis(Engine::Transform& transform, int axis, float end, float duration) {
    // The setter reads the live scale and replaces one component, so an x tween and a y tween can
    // run side by side without undoing each other.
    auto tween =
        Engine::Tweens::To<float>([&transform, axis] { return transform.LocalScale()[axis]; },
                                  [&transform, axis](const float& v) {
                                      glm::vec3 scale = transform.LocalScale();
                                      scale[axis] = v;
                                      transform.SetLocalScale(scale);
                                  },
                                  end, duration);
    // The lambdas hold a reference to the transform, so the tween is tied to the life of its
    // object.
    tween->SetLink(transform.GetGameObject());
    return tween;
}

}  // namespace

void HeadProgressUI::SetParts(const Parts& parts) {
    _parts = parts;
    // Remembered before a Show can replace it, so that a later record without a picture gets it
    // back. Calling SetParts again after a picture was shown would remember that picture instead.
    _plainIcon = _parts.icon ? _parts.icon->GetSprite() : std::nullopt;
}

Engine::TweenPtr HeadProgressUI::Show(bool isComplete,
                                      const HeadGroupsRepository::ProgressionStats& stats) {
    const bool active = isComplete && stats.IsValid();
    GetGameObject().SetActive(active);
    if (!active) return ResultShowTweens::Nothing();
    _stats = stats;
    if (_parts.backgroundIcon) {
        Engine::Transform& back = _parts.backgroundIcon->GetTransform();
        // Puts the disc back to rest in case an earlier punch stopped part way, turned or flipped.
        back.SetLocalScale(glm::vec3(1.0f));
        back.SetLocalEulerAngles(glm::vec3(0.0f));
    }
    if (_parts.icon) {
        if (stats.HeadData.Icon.empty()) {
            _parts.icon->SetSprite(_plainIcon);
            _parts.icon->SetColor(ColorOf(stats.HeadData.HeadTemplate->ID));
        } else {
            Engine::Sprite picture;
            picture.name = stats.HeadData.Icon;
            _parts.icon->SetSprite(picture);
            _parts.icon->SetColor(glm::vec4(1.0f));
        }
    }
    SetPercent(stats.PreviousPercent);
    return ResultShowTweens::ScaleIn(GetTransform(), _timing.showDuration);
}

Engine::TweenPtr HeadProgressUI::Play() {
    Engine::SequencePtr sequence = Engine::Tweens::Sequence();
    if (!GetGameObject().ActiveSelf()) return sequence;
    auto progress =
        Engine::Tweens::Virtual(_stats.PreviousPercent, _stats.CurrentPercent,
                                _timing.progressDuration, [this](float p) { SetPercent(p); });
    progress->SetLink(GetGameObject());
    sequence->Append(progress);
    if (_stats.IsOpened()) {
        // On the progress's own completion, so its last step cannot write over the text.
        progress->OnComplete([this] {
            if (_parts.progressTextMesh) _parts.progressTextMesh->SetText(_headOpenedText);
        });
        // The progress is the first thing in the sequence, so its duration is also the time at
        // which the punch starts.
        AppendPunch(*sequence, _timing.progressDuration);
    }
    return sequence;
}

void HeadProgressUI::AppendPunch(Engine::Sequence& sequence, float at) {
    // With a punch of 0.6 s starting at 0.8 s, the turn and the growth peak at 1.1 s, the flip
    // reaches -1 at 1.25 s, and everything is back to rest at 1.4 s, when the stars burst.
    const float punch = _timing.punchDuration;
    const float half = punch * 0.5f;
    const float quarter = punch * 0.25f;
    if (_parts.backgroundIcon) {
        Engine::Transform& back = _parts.backgroundIcon->GetTransform();
        sequence.Insert(at,
                        Engine::Tweens::LocalRotate(back, {0.0f, 0.0f, _timing.punchRotation}, half)
                            ->SetLoops(2, Engine::LoopType::Yoyo));
        sequence.Insert(at, Engine::Tweens::Scale(back, _timing.punchScale, half));
        sequence.Insert(at + half, ScaleAxis(back, 1, 1.0f, half));
        sequence.Insert(at + half, ScaleAxis(back, 0, -1.0f, quarter));
        sequence.Insert(at + half + quarter, ScaleAxis(back, 0, 1.0f, quarter));
    }
    sequence.InsertCallback(at + punch, [this] {
        if (_parts.starParticles) {
            _parts.starParticles->Spawn(Engine::Random::Range(kMinStars, kMaxStarsExclusive));
        }
    });
}

void HeadProgressUI::SetPercent(float percent) {
    // The percent is a fraction: 0.37 gives a dissolve factor of 0.63 and the text "37%".
    if (_parts.icon) _parts.icon->SetDissolveFactor(1.0f - percent);
    if (_parts.progressTextMesh) {
        _parts.progressTextMesh->SetText(std::to_string(std::lround(percent * 100.0f)) + "%");
    }
}

glm::vec4 HeadProgressUI::ColorOf(int headId) const {
    if (_headColors) {
        if (std::optional<glm::vec4> color = _headColors(headId)) return *color;
    }
    namespace P = UIKit::Palette;
    static constexpr std::array kFallback{P::kGreen, P::kOrange, P::kPurple,
                                          P::kSky,   P::kRed,    P::kGold};
    // The remainder is taken before the absolute value, so abs sees only -5 to 5 and cannot
    // overflow. Id 8 gives index 2 (purple) and id -7 gives index 1 (orange); ids six apart share
    // a colour.
    const auto index =
        static_cast<std::size_t>(std::abs(headId % static_cast<int>(kFallback.size())));
    return kFallback[index];
}

}  // namespace Zorbit
