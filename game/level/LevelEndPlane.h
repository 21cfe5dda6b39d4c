#pragma once
// LevelEndPlane: one multiplier mark across a final track. It shows its multiplier as a label
// and, when the crowd reaches it, flashes white, jumps and throws confetti.
//
// Contract:
// - The mark's mesh renderer is the one on the same object, taken when the component wakes.
// - SetMultiplierText(value) makes a label from the label template under the mark and sets it
//   to "x" and the value with one decimal and a point (2 reads "x2.0", 1.25 "x1.3").
// - ActivateMultiplier() puts the white blink material on the mark, jumps the mark's local
//   height to 2.5 in 0.25 s and back to 0 in 0.4 s (killed with the mark), puts the remembered
//   material back 0.4 s later whatever the game's time scale, and plays the confetti effect at
//   the mark, 1 unit up, turned -90 degrees about x. Without a renderer the jump and the
//   confetti still play; without an effects service there is no confetti.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace Engine {
class Material;
class MeshRenderer;
class TextMesh;
}  // namespace Engine

namespace Zorbit {

class LevelEndPlane : public Engine::Component {
public:
    // Set with the template.
    std::optional<Engine::Template> _multiplierTextTemplate;
    std::shared_ptr<Engine::Material> _whiteBlinkMaterial;

    void SetMultiplierText(float value);
    void ActivateMultiplier();

    Engine::TextMesh* CurrentMultiplierText() const { return _currentMultiplierText; }

    // "x" and the value with one decimal, rounded half away from zero.
    static std::string MultiplierText(float value);

protected:
    void Awake() override;

private:
    Engine::TextMesh* _currentMultiplierText = nullptr;
    Engine::MeshRenderer* _multiplierMeshRenderer = nullptr;
    std::shared_ptr<Engine::Material> _previousMaterial;
};

}  // namespace Zorbit
