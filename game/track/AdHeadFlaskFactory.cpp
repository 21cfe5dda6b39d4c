/*
 * Builds a jar from the configured template at a head's pose, beside it in the hierarchy, and
 * hands back the component found on the new object's root.
 */
#include "game/track/AdHeadFlaskFactory.h"

#include <stdexcept>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/heads/Head.h"
#include "game/track/AdHeadFlask.h"
#include "game/track/AdHeadFlaskFactoryConfig.h"

namespace Zorbit {

// Only a reference is kept, so the config must outlive the factory; each CreateFor reads the
// template afresh.
AdHeadFlaskFactory::AdHeadFlaskFactory(AdHeadFlaskFactoryConfig& config) : _config(config) {}

AdHeadFlask& AdHeadFlaskFactory::CreateFor(Head& head) {
    const Engine::Transform& at = head.GetTransform();
    Engine::GameObject& jar = head.GetGameObject().GetScene().Instantiate(
        _config.FlaskTemplate, at.Position(), at.Rotation(), at.GetParent());
    AdHeadFlask* flask = jar.GetComponent<AdHeadFlask>();
    if (!flask) {
        Engine::Destroy(jar);
        throw std::logic_error("AdHeadFlaskFactory: template '" + _config.FlaskTemplate.GetName() +
                               "' has no AdHeadFlask on its root");
    }
    return *flask;
}

}  // namespace Zorbit
