/*
 * Turns a level's figures into one line of text for logs, with an ending that depends on whether
 * the level closed with a fight.
 */
#include "game/autoplay/LevelReport.h"

#include <cstdio>

namespace Zorbit {

std::string LevelReport::ToString() const {
    std::string stageText;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (i > 0) stageText += ",";
        stageText += std::to_string(stages[i]);
    }
    // A dash keeps the column filled when no crowd was counted.
    if (stageText.empty()) stageText = "-";
    std::string outcome;
    // Tested first, because an unfinished level may still hold the default result, which would
    // read as a failure.
    if (!finished) {
        outcome = "unfinished";
    } else if (Complete()) {
        outcome = "complete";
    } else {
        outcome = "failed (" + std::string(Zorbit::ToString(result)) + ")";
    }
    // Formatted apart for its fixed decimals; snprintf cuts off text that would overrun the
    // buffer.
    char tail[96];
    std::snprintf(tail, sizeof tail, " progress %.2f seconds %.1f", static_cast<double>(progress),
                  static_cast<double>(seconds));
    return "level " + std::to_string(levelIndex) + " " + (fight ? "fight" : "final-track") + " " +
           outcome + " reward " + std::to_string(reward) + " crowd " + std::to_string(crowd) +
           " stages " + stageText + " coins " + std::to_string(coins) + tail +
           (fight        ? ""
            : bossFilled ? " boss filled"
                         : " boss unfilled");
}

}  // namespace Zorbit
