/*
 * Creates a posed, coloured child object that draws a given mesh, as the building block for
 * composed models.
 */
#include "game/shooting/PrimitivePart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"

namespace Zorbit {

// The pose is relative to the parent, and the child is created in the parent's scene. The returned
// renderer belongs to the new object; callers use it to adjust the material further.
Engine::MeshRenderer& AddPrimitivePart(Engine::Transform& parent, const std::string& name,
                                       std::shared_ptr<const Engine::Mesh> mesh,
                                       const glm::vec4& color, const PrimitivePartPose& pose) {
    Engine::GameObject& part = parent.GetGameObject().GetScene().CreateGameObject(name, &parent);
    Engine::Transform& transform = part.GetTransform();
    transform.SetLocalPosition(pose.position);
    transform.SetLocalRotation(Engine::Quaternion::Euler(pose.euler));
    transform.SetLocalScale(pose.scale);
    auto material = std::make_shared<Engine::Material>("lit");
    material->SetColor("_BaseColor", color);
    return part.AddComponent<Engine::MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace Zorbit
