/*
 * Turns placeholders into heads by sending each one to a strategy object looked up by its enum
 * value. The strategies are made once and live as long as the substitutor, so whatever state they
 * hold lasts across calls until Restart.
 */
#include "game/level/LevelHeadPlaceholdersSubstitutor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "game/heads/Head.h"
#include "game/heads/HeadTemplate.h"
#include "game/level/PlaceholderHead.h"
#include "game/level/RandomSubstitutionStrategy.h"
#include "game/level/RewardSubstitutionStrategy.h"

namespace Zorbit {

LevelHeadPlaceholdersSubstitutor::LevelHeadPlaceholdersSubstitutor(
    Engine::DiContainer& diContainer, HeadGroupsRepository& repository,
    RewardHeadProvider& rewardHeadProvider)
    : _diContainer(diContainer) {
    _strategies.emplace(HeadSubstituteStrategy::RandomFromOpened,
                        std::make_unique<RandomSubstitutionStrategy>(repository));
    _strategies.emplace(
        HeadSubstituteStrategy::Reward,
        std::make_unique<RewardSubstitutionStrategy>(repository, rewardHeadProvider));
}

void LevelHeadPlaceholdersSubstitutor::SubstitutePlaceholders(
    const std::vector<PlaceholderHead*>& placeholders) {
    // Restarting before the loop, not inside it, lets a strategy carry state from one placeholder
    // to the next within a call.
    for (auto& entry : _strategies) entry.second->Restart();
    for (PlaceholderHead* placeholder : placeholders) {
        // A strategy value with no entry in the map makes at() throw std::out_of_range.
        const HeadTemplate* chosen =
            _strategies.at(placeholder->SubstituteStrategy())->GetTemplate(*placeholder);
        if (!chosen) continue;
        const Engine::Transform& at = placeholder->GetTransform();
        Engine::GameObject& instance =
            _diContainer.Instantiate(chosen->Object, at.Position(), at.Rotation(), at.GetParent());
        // The mark depends on the placeholder's own IsReward. A template without a Head is left
        // unmarked.
        if (placeholder->IsReward()) {
            if (Head* head = instance.GetComponentInChildren<Head>(true)) head->SetRewardAd();
        }
    }
}

}  // namespace Zorbit
