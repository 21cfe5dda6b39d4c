#pragma once
// Lifetime hooks for services held by a DiContainer.
//
// Contract (see DiContainer.h for the full order):
// - IInitializable::Initialize runs once, from DiContainer::Start, after every eager single
//   instance exists, in registration order. Collaborators may be used freely there.
// - IDisposableService::Dispose runs once, from DiContainer::Dispose (or the container's
//   destructor), in reverse creation order, while every other bound object is still alive.
// Both are found on any object the container holds as a single instance, whether it was bound
// as an instance or made by a factory. Transient objects are owned by their caller and get
// neither hook.

namespace Engine {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class IDisposableService {
public:
    virtual ~IDisposableService() = default;
    virtual void Dispose() = 0;
};

}  // namespace Engine
