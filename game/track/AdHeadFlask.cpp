/*
 * Shows a flask's fill by tweening one material factor on its liquids, and passes on the shots of
 * its shootable. The level is kept in the materials: SetFill writes it there and Fill reads it
 * back, so a call during the tween gives the level shown, not the target.
 */
#include "game/track/AdHeadFlask.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/track/SandWallTrigger.h"

namespace Zorbit {

namespace {

constexpr const char* kFactor = "_Factor";

float FactorOf(const Engine::MeshRenderer& liquid) {
    const Engine::Material* material = liquid.CurrentMaterial();
    return material ? material->GetFloat(kFactor, 0.0f) : 0.0f;
}

}  // namespace

// Without a head point the flask's own transform serves, so callers always get a valid reference.
Engine::Transform& AdHeadFlask::HeadPoint() const {
    return _headPoint ? *_headPoint : GetTransform();
}

Engine::Observable<WaterShootable::ShootData> AdHeadFlask::Shooted() const {
    if (!_shootable) throw std::logic_error("AdHeadFlask: the template gave it no shootable");
    return _shootable->Shooted();
}

void AdHeadFlask::SetFill(float factor, float fillDuration) {
    const float target = Engine::Mathf::Clamp01(factor);
    // The earlier fill must end first, or two sequences would write the same factor with different
    // targets.
    if (_fill) _fill->Kill();
    Engine::SequencePtr fill = Engine::Tweens::Sequence();
    for (Engine::MeshRenderer* liquid : _liquids) {
        // The getter reads the liquid's present factor, so a refill continues from the level
        // reached.
        Engine::TweenPtr tween =
            Engine::Tweens::To<float>([liquid] { return FactorOf(*liquid); },
                                      [liquid](const float& value) {
                                          if (Engine::Material* material = liquid->GetMaterial()) {
                                              material->SetFloat(kFactor,
                                                                 Engine::Mathf::Clamp01(value));
                                          }
                                      },
                                      target, fillDuration)
                ->SetEase(Engine::Ease::Linear)
                ->SetLink(liquid->GetGameObject());
        // Each tween is inserted at time 0, so the liquids rise together and the sequence lasts
        // one fillDuration.
        fill->Insert(0.0f, tween);
    }
    fill->SetLink(GetGameObject());
    _fill = fill;
}

// The trigger is switched off at once, before the shrinking begins, not when it ends.
void AdHeadFlask::Hide() {
    if (_trigger) _trigger->GetGameObject().SetActive(false);
    Engine::Tweens::Scale(GetTransform(), 0.0f, kHideDuration);
}

// The first liquid speaks for the rest, as SetFill drives them to one target; no liquids reads as
// 0.
float AdHeadFlask::Fill() const {
    return _liquids.empty() ? 0.0f : FactorOf(*_liquids.front());
}

}  // namespace Zorbit
