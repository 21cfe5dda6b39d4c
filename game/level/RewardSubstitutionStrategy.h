#pragma once
// RewardSubstitutionStrategy: the level's reward head: the head tuned for the stored level
// ("S_RV_LEVELS_HEADS", RewardHeadProvider), else the placeholder's default head.
//
// Contract: an id that no head record has gives no template, so the place stays empty.
// Restart() does nothing: the choice depends on the level alone.

#include "game/level/IHeadsSubstituteStrategy.h"

namespace Zorbit {

class HeadGroupsRepository;
class RewardHeadProvider;

class RewardSubstitutionStrategy : public IHeadsSubstituteStrategy {
public:
    RewardSubstitutionStrategy(HeadGroupsRepository& repository,
                               RewardHeadProvider& rewardHeadProvider);

    void Restart() override {}
    const HeadTemplate* GetTemplate(const PlaceholderHead& placeholder) override;

private:
    HeadGroupsRepository& _repository;
    RewardHeadProvider& _rewardHeadProvider;
};

}  // namespace Zorbit
