#pragma once
// LevelHeadsContainer: the object of a level under which its heads stand.
//
// Contract:
// - SubstitutePlaceholders() hands every PlaceholderHead below it (inactive ones included, in
//   hierarchy order) to the substitutor, then destroys the placeholders' objects (at the end
//   of the frame, like every Destroy). Calling it before Construct throws std::logic_error.
// - Heads() collects the heads below it on its first call and keeps that list; read it after
//   the substitution (inactive heads included, in hierarchy order).

#include <vector>

#include "engine/core/Component.h"
#include "engine/di/IInjectable.h"

namespace Zorbit {

class Head;
class LevelHeadPlaceholdersSubstitutor;

class LevelHeadsContainer : public Engine::Component, public Engine::IInjectable {
public:
    void Construct(Engine::DiContainer& container) override;

    void SubstitutePlaceholders();
    const std::vector<Head*>& Heads();

private:
    LevelHeadPlaceholdersSubstitutor* _headsPreparer = nullptr;
    std::vector<Head*> _heads;
    bool _headsCollected = false;
};

}  // namespace Zorbit
