#pragma once
// CanvasGroup: settings shared by a whole subtree of UI objects.
//
// Contract (see Resolve): walking up from an object (itself included), every active-and-enabled
// group multiplies the alpha, and any group that is not interactable (or does not block
// raycasts) makes the result so. A group with ignoreParentGroups ends the walk after its own
// object. Graphics under a non-blocking group are not hit; rays pass through to what is below.
// Selectables under a non-interactable group do not react (but their graphics still take rays).

#include "engine/core/Component.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Component {
public:
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // What the groups above (and on) `object` amount to.
    static Effect Resolve(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
