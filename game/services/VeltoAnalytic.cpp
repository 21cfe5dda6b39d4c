#include "game/services/VeltoAnalytic.h"

namespace Zorbit {

VeltoAnalytic::VeltoAnalytic(GameStorage& gameStorage) : _gameStorage(gameStorage) {}

void VeltoAnalytic::StartLevel() {
    _isStarted = true;
}

void VeltoAnalytic::FinishLevel(LevelResultOption result) {
    (void)result;
    _isStarted = false;
}

}  // namespace Zorbit
