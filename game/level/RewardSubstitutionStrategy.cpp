/*
 * Finds the reward head in two lookups: the provider turns the placeholder's default id into the
 * id to use, and the repository gives that id's template. Both are held by reference and must
 * outlive the strategy.
 */
#include "game/level/RewardSubstitutionStrategy.h"

#include "game/level/PlaceholderHead.h"
#include "game/meta/HeadGroupsRepository.h"
#include "game/meta/RewardHeadProvider.h"

namespace Zorbit {

RewardSubstitutionStrategy::RewardSubstitutionStrategy(HeadGroupsRepository& repository,
                                                       RewardHeadProvider& rewardHeadProvider)
    : _repository(repository), _rewardHeadProvider(rewardHeadProvider) {}

const HeadTemplate* RewardSubstitutionStrategy::GetTemplate(const PlaceholderHead& placeholder) {
    const int id = _rewardHeadProvider.GetHeadIDForLevel(placeholder.DefaultHeadID());
    return _repository.GetHeadByID(id).HeadTemplate;
}

}  // namespace Zorbit
