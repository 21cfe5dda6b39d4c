#include "game/meta/RewardHeadRepository.h"

namespace Zorbit {

RewardHeadRepository::RewardHeadRepository(GameStorage& gameStorage) : _gameStorage(gameStorage) {}

// Placeholder bodies until the stored list is read and written here.
bool RewardHeadRepository::Contain(int) const { return false; }
void RewardHeadRepository::AddIfNotExist(int) {}

}  // namespace Zorbit
