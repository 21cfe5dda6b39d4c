#pragma once
// FinalTrackLayout: what a level file says about one of its final tracks — the row of obstacles
// and chests, the pairs of multiplier planes and the boss. The level template builder turns it
// into the FinalTrack's editor values and objects; every value has a default, so a level that
// says nothing about its tracks still gets playable ones.

#include <vector>

namespace Zorbit {

struct FinalTrackLayout {
    float StartOffsetZ = 8.0f;     // FinalTrack::_startOffsetZ
    float IntervalOffsetZ = 1.5f;  // FinalTrack::_intervalOfffsetZ
    float IntervalScale = 0.05f;   // FinalTrack::_intervalScale
    int SpawnObstacleNumber = 30;  // FinalTrack::_spawnObstacleNumber (-1: no row at all)
    int ChestSpawnInterval = 8;    // FinalTrack::_chestSpawnInterval
    float StartMultiplierValue = 1.0f;
    float IntervalMultiplierValue = 0.1f;
    int FinalCoinsNumber = 20;
    // Distance along the lane of each pair of multiplier planes, in running order.
    std::vector<float> Multipliers{12.0f, 22.0f, 32.0f, 42.0f, 52.0f};
    // The kind of head (content/heads.json id) that waits at the end; 0 for none.
    int BossHeadId = 0;
    // Uniform scale of the boss head: big enough for the jet to reach it from where the runner
    // stops in front of it.
    float BossScale = 9.0f;
};

}  // namespace Zorbit
