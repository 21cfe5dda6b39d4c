#include "game/track/AdHeadFlaskFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/heads/Head.h"
#include "game/track/AdHeadFlask.h"

namespace Zorbit {

AdHeadFlaskFactory::AdHeadFlaskFactory(AdHeadFlaskFactoryConfig& config) : _config(config) {}

// Placeholder until the flask template arrives: a bare flask with its shootable.
AdHeadFlask& AdHeadFlaskFactory::CreateFor(Head& head) {
    Engine::Transform& at = head.GetTransform();
    Engine::GameObject& flask = head.GetGameObject().GetScene().CreateGameObject("AdHeadFlask");
    flask.GetTransform().SetParent(at.GetParent(), false);
    flask.GetTransform().SetPositionAndRotation(at.Position(), at.Rotation());
    flask.AddComponent<WaterShootable>()._type = WaterShootable::Type::Flask;
    return flask.AddComponent<AdHeadFlask>();
}

}  // namespace Zorbit
