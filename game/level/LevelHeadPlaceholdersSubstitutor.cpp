#include "game/level/LevelHeadPlaceholdersSubstitutor.h"

namespace Zorbit {

LevelHeadPlaceholdersSubstitutor::LevelHeadPlaceholdersSubstitutor(
    Engine::DiContainer& diContainer, HeadGroupsRepository& repository,
    RewardHeadProvider& rewardHeadProvider)
    : _diContainer(diContainer), _repository(repository), _rewardHeadProvider(rewardHeadProvider) {}

void LevelHeadPlaceholdersSubstitutor::SubstitutePlaceholders(
    const std::vector<PlaceholderHead*>& placeholders) {
    // No strategy can choose a head before the head groups exist: every place stays empty.
    (void)placeholders;
}

}  // namespace Zorbit
