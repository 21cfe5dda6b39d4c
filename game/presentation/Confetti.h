#pragma once
// Confetti: the victory confetti. The effect is a particle system on the same object (VFX,
// looked up on first use) with further colour layers as particle systems on its children.
//
// Contract:
// - Show(): activates the object and plays every particle system of its tree.
// - Hide(): stops them and deactivates the object, which also clears the pieces still in the
//   air, so the next Show starts fresh.
// - A Confetti object without a particle system of its own is a set-up error
//   (std::logic_error from VFX()).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class ParticleSystem;
class Scene;
class Transform;
}  // namespace Engine

namespace Zorbit {

class Confetti : public Engine::Component {
public:
    void Show();
    void Hide();
    Engine::ParticleSystem& VFX();

private:
    std::vector<Engine::ParticleSystem*> Layers();

    Engine::ParticleSystem* _vfx = nullptr;
    Engine::AliveToken _vfxAlive;
};

// Builds the confetti, hidden, under `parent`; without one, under the rig of the scene's main
// camera (or at the root when the scene has none). Under the rig the pieces start above the
// top of the view and fall through it, moving along with the camera.
Confetti& BuildConfetti(Engine::Scene& scene, Engine::Transform* parent = nullptr);

}  // namespace Zorbit
