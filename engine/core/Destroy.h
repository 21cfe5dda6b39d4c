#pragma once
// Destroy: ends the life of a GameObject (with its whole subtree) or of one Component.
//
// Destroy is deferred to the destroy step at the end of the scene's current frame (or of the
// next frame when called outside one). Until then the target exists and keeps receiving its
// callbacks. Calling it again changes nothing. In the destroy step, for an object tree, deepest
// objects first and the given object last: each component gets OnDisable (if it was
// active-and-enabled) and OnDestroy (if it had awoken), then the components and the object are
// marked destroyed (alive tokens false, destroy listeners run); then the tree is freed.
// Destroys requested during the destroy step run in the same step, and so do objects that
// callbacks create under (or move into) a tree already destroyed in it.
//
// DestroyImmediate does all of this at once. It is meant for tests and tools and throws
// std::logic_error when called while the scene is running a frame, destroying, or inside a
// lifecycle hook (Awake, OnEnable, OnDisable, OnDestroy), where freeing would pull the object
// out from under the code that called the hook.

namespace Engine {

class Component;
class GameObject;

void Destroy(GameObject& object);
void Destroy(Component& component);
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);

}  // namespace Engine
