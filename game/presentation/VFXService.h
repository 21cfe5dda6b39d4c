#pragma once
// VFXService: the pooled one-shot particle effects of the world (the confetti over a final
// track's multiplier mark, the coin bursts of chests and the coin shower of the last head).
//
// Contract:
// - Instance() is the one service of the scene, set when it wakes and cleared when it is
//   destroyed (null in between and before).
// - PlayEffect(type, position, rotation, offsetY) plays an effect of the type at position + up *
//   offsetY: the first stopped effect of that type is moved there (keeping the rotation it was
//   made with) and played again; when none is stopped, a new one is made from the type's
//   template under EffectsPool with `rotation`. A type without a template logs one warning
//   naming it and plays nothing.
// - An effect counts as stopped when no particle system of its tree is still alive.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Engine

namespace Zorbit {

class VFXService : public Engine::Component {
public:
    enum class EffectType : std::int32_t {
        Confetti = 0,
        MoneyCoin = 1,
        MoneyCoinShower = 2,
    };

    // Set with the scene.
    Engine::Transform* effectsPool = nullptr;
    std::vector<Engine::Template> effectTemplates;  // indexed by EffectType

    static VFXService* Instance() { return _instance; }

    void PlayEffect(EffectType type, const glm::vec3& position, const glm::quat& rotation,
                    float offsetY);
    // The effects made so far for a type, in the order made (looking makes no list).
    const std::vector<Engine::GameObject*>& Effects(EffectType type) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static VFXService* _instance;
    std::map<EffectType, std::vector<Engine::GameObject*>> _allEffectsDictionary;
};

std::string ToString(VFXService::EffectType type);

// The service with its three effect templates, under a "VFX" object of `scene`.
VFXService& BuildVFXService(Engine::Scene& scene);

}  // namespace Zorbit
