/*
 * Creates scene objects that carry a RectTransform, and for a canvas a Canvas too, returning a
 * reference to the component the caller will go on to set up.
 */
#include "engine/ui/UIObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform& CreateUIObject(Scene& scene, std::string name, RectTransform* parent) {
    GameObject& go =
        scene.CreateGameObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
    return go.AddComponent<RectTransform>();
}

Canvas& CreateCanvas(Scene& scene, std::string name) {
    // No parent is passed, which makes the object a root.
    GameObject& go = scene.CreateGameObject(std::move(name));
    go.AddComponent<RectTransform>();
    return go.AddComponent<Canvas>();
}

}  // namespace Engine
