#pragma once
// RewardHeadProvider: which reward head a level's reward placeholder becomes, from the tuned
// level:head map. Arrives with the reward heads.

namespace Zorbit {

class DVRWrapper;
class GameStorage;

class RewardHeadProvider {
public:
    RewardHeadProvider(DVRWrapper& dvr, GameStorage& gameStorage);

private:
    DVRWrapper& _dvr;
    GameStorage& _gameStorage;
};

}  // namespace Zorbit
