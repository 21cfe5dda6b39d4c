#pragma once
// UIObject: helpers that build UI objects, each with a RectTransform, so screens read short.
// CreateUIObject makes an active object at the end of `parent`'s children (a root when
// nullptr), with the RectTransform's defaults (anchors and pivot at the centre, 100 x 100).
// CreateCanvas makes a root canvas object.

#include <string>

namespace Engine {

class Canvas;
class RectTransform;
class Scene;

RectTransform& CreateUIObject(Scene& scene, std::string name, RectTransform* parent = nullptr);
Canvas& CreateCanvas(Scene& scene, std::string name = "Canvas");

}  // namespace Engine
