#include "game/meta/EvolveHeadsRepository.h"

namespace Zorbit {

EvolveHeadsRepository::EvolveHeadsRepository(GameStorage& gameStorage)
    : _gameStorage(gameStorage) {}

// Placeholder body until the stored stages are read here.
int EvolveHeadsRepository::GetEvolve(int) const { return 0; }

}  // namespace Zorbit
