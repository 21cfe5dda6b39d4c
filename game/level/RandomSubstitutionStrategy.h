#pragma once
// RandomSubstitutionStrategy: a random opened head of the placeholder's group, chosen by weight.
//
// Contract:
// - One value r of the random per placeholder, in placeholder order; the group's opened heads
//   (HeadGroupsRepository order) are walked subtracting weight / (sum of weights) from r, and
//   the first after whose share r is 0 or below is chosen. If the walk ends above 0 (float
//   rounding, or weights summing to 0) the last head is chosen.
// - Restart() replays the random from its seed, so every build of a level in one run makes the
//   same choices while the opened heads stay the same.
// - A group without an opened head, or a group index the content does not have, is a set-up
//   error of the content: the place stays empty (the value is still drawn, so the other
//   placeholders keep their choices), with one warning per group for the strategy's life.

#include <memory>
#include <set>
#include <vector>

#include "game/level/IHeadsSubstituteStrategy.h"
#include "game/level/PersistentRandom.h"
#include "game/meta/HeadGroupsStorage.h"

namespace Zorbit {

class HeadGroupsRepository;

class RandomSubstitutionStrategy : public IHeadsSubstituteStrategy {
public:
    // The seed is drawn from the engine's default random, in [0, 2147483647).
    explicit RandomSubstitutionStrategy(HeadGroupsRepository& repository);
    RandomSubstitutionStrategy(HeadGroupsRepository& repository,
                               std::unique_ptr<PersistentRandom> random);

    void Restart() override;
    const HeadTemplate* GetTemplate(const PlaceholderHead& placeholder) override;

    // The weighted choice for a drawn r; null only for no heads.
    static const HeadGroup::Data* ChooseByWeight(const std::vector<HeadGroup::Data>& heads,
                                                 float r);

private:
    HeadGroupsRepository& _repository;
    std::unique_ptr<PersistentRandom> _random;
    std::set<int> _warnedGroups;
};

}  // namespace Zorbit
