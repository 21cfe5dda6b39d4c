#pragma once
// FlaskLiquid: the liquid inside a flask, drawn by the "liquid" shader of the renderer on the
// same object. Its fill and its wobbling surface are properties of that renderer's own
// material instance, taken on first use, so flasks never fill each other.
//
// Contract:
// - Factor() reads the material's "_Factor"; SetFactor stores clamp01(value): 0 is an empty,
//   1 a full vessel. Without a renderer (or a material to copy) it reads 0 and stores nothing.
// - Every frame, with t the game time and s(p) = (sin(t * _wobbleSpeed + p) + 1) / 2: the surface
//   tilts by x = _minMaxWobbleX.Evaluate(s(0)) and z =
//   _minMaxWobbleZ.Evaluate(s(_wobbleShiftPhase)), written to "_Wobble" as (x, 0, z, 0), the x and
//   z slots the liquid shader tilts by.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/MinMaxFloat.h"

namespace Engine {
class Material;
}

namespace Zorbit {

class FlaskLiquid : public Engine::Component {
public:
    // Set with the template: wobble amplitude at s = 0 and s = 1, radians, radians per second.
    Engine::MinMaxFloat _minMaxWobbleX{0.0f, 0.0f};
    Engine::MinMaxFloat _minMaxWobbleZ{0.0f, 0.0f};
    float _wobbleShiftPhase = 0.0f;
    float _wobbleSpeed = 0.0f;

    float Factor();
    void SetFactor(float value);

protected:
    void Update() override;

private:
    Engine::Material* LiquidMaterial();

    Engine::Material* _material = nullptr;
    // The shader properties this component drives.
    const std::string _wobbleHash = "_Wobble";
    const std::string _factorHash = "_Factor";
};

}  // namespace Zorbit
