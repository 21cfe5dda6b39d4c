/*
 * Writes a fill level on request and a surface tilt every frame into one material. Reads and
 * writes go through LiquidMaterial, which looks the material up once and keeps it.
 */
#include "game/track/FlaskLiquid.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Zorbit {

Engine::Material* FlaskLiquid::LiquidMaterial() {
    if (_material) return _material;
    // A failed lookup is not remembered, so a renderer added later is still found.
    if (auto* renderer = GetGameObject().GetComponent<Engine::MeshRenderer>()) {
        _material = renderer->GetMaterial();
    }
    return _material;
}

float FlaskLiquid::Factor() {
    Engine::Material* material = LiquidMaterial();
    return material ? material->GetFloat(_factorHash) : 0.0f;
}

void FlaskLiquid::SetFactor(float value) {
    if (Engine::Material* material = LiquidMaterial()) {
        material->SetFloat(_factorHash, Engine::Mathf::Clamp01(value));
    }
}

void FlaskLiquid::Update() {
    Engine::Material* material = LiquidMaterial();
    if (!material) return;
    const float phase = Engine::Time::GetTime() * _wobbleSpeed;
    // The sine is moved from -1..1 to 0..1 before Evaluate: -1 gives 0, 0 gives 0.5, 1 gives 1.
    const float x = _minMaxWobbleX.Evaluate((std::sin(phase) + 1.0f) * 0.5f);
    const float z = _minMaxWobbleZ.Evaluate((std::sin(phase + _wobbleShiftPhase) + 1.0f) * 0.5f);
    material->SetVector(_wobbleHash, {x, 0.0f, z, 0.0f});
}

}  // namespace Zorbit
