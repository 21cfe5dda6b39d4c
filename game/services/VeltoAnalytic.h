#pragma once
// VeltoAnalytic: the level's analytics events (start, end, duration) on the publisher kit.
// StartLevel and FinishLevel keep whether a level is started; the events are sent when the
// analytics arrive.

#include "game/levelend/LevelResultOption.h"

namespace Zorbit {

class GameStorage;

class VeltoAnalytic {
public:
    explicit VeltoAnalytic(GameStorage& gameStorage);
    void StartLevel();
    void FinishLevel(LevelResultOption result);
    bool IsLevelStarted() const { return _isStarted; }

private:
    GameStorage& _gameStorage;
    bool _isStarted = false;
};

}  // namespace Zorbit
