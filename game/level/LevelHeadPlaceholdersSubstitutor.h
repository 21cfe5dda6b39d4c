#pragma once
// LevelHeadPlaceholdersSubstitutor: puts a real head in the place of each head placeholder of
// a newly built level. A single service for the whole scene, so the choices it draws are
// repeatable from one build of a level to the next within a run.
//
// Contract: SubstitutePlaceholders receives the placeholders in hierarchy order and places
// heads beside them; the caller destroys the placeholders afterwards. The choosing strategies
// (random opened head of a group, the level's reward head) come with the head groups; until
// then no head is placed and every place stays empty. Virtual so that a scene may be built
// with a substitutor of its own.

#include <vector>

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
    HeadGroupsRepository& _repository;
    RewardHeadProvider& _rewardHeadProvider;
};

}  // namespace Zorbit
