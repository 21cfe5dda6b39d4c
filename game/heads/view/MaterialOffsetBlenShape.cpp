#include "game/heads/view/MaterialOffsetBlenShape.h"

#include <glm/vec4.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/heads/view/BlendShapeTween.h"

namespace Zorbit {

void MaterialOffsetBlenShape::Evaluate(float f, float duration, Engine::GameObject& owner) {
    if (!_renderer || !_renderer->GetMaterial()) return;
    // The renderer is asked for its material on every write: a skin swap replaces the
    // instance, and the offset must follow onto the new one.
    Engine::MeshRenderer* renderer = _renderer;
    const std::string name = _offsetHash;
    EvaluateBlendShape<glm::vec3>(
        _tween,
        [renderer, name] {
            Engine::Material* material = renderer->GetMaterial();
            return material ? glm::vec3(material->GetColor(name, glm::vec4(0.0f)))
                            : glm::vec3(0.0f);
        },
        [renderer, name](const glm::vec3& offset) {
            Engine::Material* material = renderer->GetMaterial();
            if (!material) return;
            const float push = material->GetColor(name, glm::vec4(0.0f)).w;
            material->SetVector(name, glm::vec4(offset, push));
        },
        Engine::Vector3::Lerp(_startOffset, _finishOffset, Engine::Mathf::Clamp01(f)), duration,
        owner);
}

}  // namespace Zorbit
