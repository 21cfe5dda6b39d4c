#pragma once
// LevelReport: what one level played by the autoplay bot came to, from the main menu of the
// level to the moment its result screen was closed.

#include <string>
#include <vector>

#include "game/levelend/LevelResultOption.h"

namespace Zorbit {

struct LevelReport {
    int levelIndex = 0;  // the stored level index the level was played at
    bool fight = false;  // the level ends in a fight (else a final track)
    LevelResultOption result = LevelResultOption::FailTrack;
    int reward = 0;           // the result screen's level reward
    int crowd = 0;            // crowd size when the run reached the end of the track (or failed)
    std::vector<int> stages;  // how many crowd heads stood at each evolution stage then
    int coins = 0;            // money gained from the run's start to the closed result screen
    float progress = 0.0f;    // how far along the start track the runner came, 0..1
    float seconds = 0.0f;     // simulated (scaled) game time of the level
    bool finished = true;     // false: the level did not reach its result in time
    bool bossFilled = false;  // a final track's crowd reached its boss and the runner filled it

    bool Complete() const { return finished && LevelResultOptionExtensions::IsSucces(result); }
    // One line: "level 3 final-track complete reward 120 crowd 7 stages 5,2 coins 145 ...";
    // a final-track line ends with "boss filled" or "boss unfilled".
    std::string ToString() const;
};

}  // namespace Zorbit
