#pragma once
// UIParticles: what the result screen's bursts (stars, coins) share: particles are made from a
// template under the burst's widget at a spawner's place, fly in screen pixels, and end with the
// burst.

#include <glm/vec3.hpp>

#include "engine/tween/Sequence.h"

namespace Engine {
class Component;
class GameObject;
class RectTransform;
class Template;
}  // namespace Engine

namespace Zorbit::UIParticles {

// A new particle from `source` under `owner`'s object, at `spawner`'s world position (its
// pivot, laid out now). An inactive template stays inactive.
Engine::GameObject& Spawn(const Engine::Template& source, Engine::Component& owner,
                          const Engine::RectTransform& spawner);
// The world position a laid-out rect has now.
glm::vec3 WorldPositionOf(const Engine::RectTransform& rect);
// The width in pixels of the screen `component`'s canvas covers (the reference width without
// a canvas).
float ScreenWidth(const Engine::Component& component);
// Destroys `particle` when the burst's playhead reaches `time`.
void DestroyAt(Engine::Sequence& burst, float time, Engine::GameObject& particle);

}  // namespace Zorbit::UIParticles
