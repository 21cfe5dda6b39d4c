#pragma once
// IInjectable: a component that takes its collaborators from a DiContainer.
//
// Construct runs once per injection of the component's tree (DiContainer::InjectGameObject,
// InjectScene, or DiContainer::Instantiate, where it runs on the whole new tree before any
// Awake). Resolve what the component needs there and keep plain references; the container's
// single instances outlive the scene's components by construction of the composition root.

namespace Engine {

class DiContainer;

class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Construct(DiContainer& container) = 0;
};

}  // namespace Engine
