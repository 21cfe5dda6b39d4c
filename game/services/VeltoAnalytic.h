#pragma once
// VeltoAnalytic: the game's analytics events on the publisher kit DVR::Kit() holds at each call
// (no kit: the level state still changes, nothing is sent). The level index is the stored
// CurrentLevel at the call (0 for the first level).
//
// Contract:
// - StartLevel(): only when no level is started: marks it started, sends progression Start
//   "Level {index}" (score 0) and keeps the game time (scaled clock) as the start.
// - FinishLevel(result): only when a level is started: marks it not started; a Complete result
//   first sends the design event "Levels:Duration:{index}" with the seconds since the start,
//   rounded to 2 decimals; then progression Complete (or Fail for any other result) with
//   "Level {index}" and "Status {result's name}", score 0.
// - TrackAd(adType, placementName): the design event "Ad {type's name}:Name {placement}:Level
//   {index}" with value 0.

#include <string>

#include "game/levelend/LevelResultOption.h"
#include "platform/publisher/AdType.h"

namespace Zorbit {

class GameStorage;

class VeltoAnalytic {
public:
    explicit VeltoAnalytic(GameStorage& storage);
    void StartLevel();
    void FinishLevel(LevelResultOption result);
    void TrackAd(Platform::AdType adType, const std::string& placementName);

    bool IsLevelStarted() const { return _analytic.IsLevelStarted; }

private:
    class LevelAnalytic {
    public:
        bool IsLevelStarted = false;
        float _levelStartTime = 0.0f;
    };

    std::string LevelText() const;

    GameStorage& _storage;
    LevelAnalytic _analytic;
};

}  // namespace Zorbit
