#pragma once
// LevelHeadPlaceholdersSubstitutor: puts a real head in the place of each head placeholder of
// a newly built level. A single service for the whole scene: its random strategy draws its seed
// once, when the substitutor is made, so the choices repeat from one build of a level to the
// next within a run and differ between runs.
//
// Contract:
// - SubstitutePlaceholders restarts every strategy, then, for each placeholder in the given
//   order, asks the strategy of its SubstituteStrategy for a template. No template leaves the
//   place empty; otherwise the head is instantiated through the container (so its components
//   are constructed before they wake) at the placeholder's world position and rotation, as a
//   child of the placeholder's parent. A head placed by the Reward strategy is marked as a
//   reward-advert head before it starts. The caller destroys the placeholders afterwards.
// - Strategies: RandomFromOpened -> RandomSubstitutionStrategy, Reward ->
//   RewardSubstitutionStrategy. Virtual so that a scene may be built with a substitutor of its
//   own.

#include <map>
#include <memory>
#include <vector>

#include "game/level/HeadSubstituteStrategy.h"
#include "game/level/IHeadsSubstituteStrategy.h"

namespace Engine {
class DiContainer;
}

namespace Zorbit {

class HeadGroupsRepository;
class PlaceholderHead;
class RewardHeadProvider;

class LevelHeadPlaceholdersSubstitutor {
public:
    LevelHeadPlaceholdersSubstitutor(Engine::DiContainer& diContainer,
                                     HeadGroupsRepository& repository,
                                     RewardHeadProvider& rewardHeadProvider);
    virtual ~LevelHeadPlaceholdersSubstitutor() = default;
    LevelHeadPlaceholdersSubstitutor(const LevelHeadPlaceholdersSubstitutor&) = delete;
    LevelHeadPlaceholdersSubstitutor& operator=(const LevelHeadPlaceholdersSubstitutor&) = delete;

    virtual void SubstitutePlaceholders(const std::vector<PlaceholderHead*>& placeholders);

private:
    Engine::DiContainer& _diContainer;
    std::map<HeadSubstituteStrategy, std::unique_ptr<IHeadsSubstituteStrategy>> _strategies;
};

}  // namespace Zorbit
