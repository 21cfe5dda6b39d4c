/*
 * Picks a head template for a placeholder by drawing one random value and spending it on the
 * weights of its group's opened heads. GetTemplate asks the repository for the heads anew on each
 * call, so newly opened heads count at once. Restart rewinds the shared random and leaves the set
 * of warned groups as it is.
 */
#include "game/level/RandomSubstitutionStrategy.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/level/PlaceholderHead.h"
#include "game/meta/HeadGroupsRepository.h"

namespace Zorbit {

RandomSubstitutionStrategy::RandomSubstitutionStrategy(HeadGroupsRepository& repository)
    : RandomSubstitutionStrategy(
          repository, std::make_unique<PersistentRandom>(Engine::Random::Range(0, 2147483647))) {}

RandomSubstitutionStrategy::RandomSubstitutionStrategy(HeadGroupsRepository& repository,
                                                       std::unique_ptr<PersistentRandom> random)
    : _repository(repository), _random(std::move(random)) {}

void RandomSubstitutionStrategy::Restart() {
    _random->Reset();
}

const HeadTemplate* RandomSubstitutionStrategy::GetTemplate(const PlaceholderHead& placeholder) {
    const int group = placeholder.GroupIndex();
    const bool known = group >= 0 && group < _repository.GroupsCount();
    const std::vector<HeadGroup::Data> heads =
        known ? _repository.GetOpenedHeadsByGroup(group) : std::vector<HeadGroup::Data>{};
    const HeadGroup::Data* chosen = ChooseByWeight(heads, _random->Value());
    // chosen points into the local heads vector, so only the template pointer it holds may leave
    // this method.
    if (chosen) return chosen->HeadTemplate;
    if (_warnedGroups.insert(group).second) {
        Engine::Log::Warning("RandomSubstitutionStrategy: head group " + std::to_string(group) +
                             (known ? " has no opened head" : " is not in the head groups") +
                             "; its places stay empty");
    }
    return nullptr;
}

const HeadGroup::Data* RandomSubstitutionStrategy::ChooseByWeight(
    const std::vector<HeadGroup::Data>& heads, float r) {
    if (heads.empty()) return nullptr;
    int sum = 0;
    for (const HeadGroup::Data& head : heads) sum += head.Weight;
    // Keeps the division below away from a zero sum.
    if (sum <= 0) return &heads.back();
    for (const HeadGroup::Data& head : heads) {
        // With weights 1 and 3, r = 0.5 drops to 0.25 and then to -0.5, so the second head is
        // chosen; r = 0.25 reaches 0 at the first.
        r -= static_cast<float>(head.Weight) / static_cast<float>(sum);
        if (r <= 0.0f) return &head;
    }
    return &heads.back();
}

}  // namespace Zorbit
