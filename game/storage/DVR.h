#pragma once
// DVR: the sixteen remotely tuned variables. Each accessor asks the publisher kit for its key
// with its built-in default, at the moment of the call; nothing is cached, so a value tuned
// while the game runs takes effect at the next read. Services read these through DVRWrapper.
//
// Contract:
// - The kit is one process-wide pointer, set by the composition root at start-up with SetKit
//   and cleared (SetKit(nullptr)) before the kit is destroyed; DVR never owns it.
// - With no kit set every accessor returns its built-in default, so code and tests that run
//   without a publisher kit see the shipped tuning.
// - The key's prefix names its type: B_ bool, I_ int, F_ double, S_ string. The list-valued
//   strings are parsed by LevelListParser and LevelHeadMapParser.
// Main thread only, like the kit.

#include <string>

namespace Platform {
class IPublisherKit;
}

namespace Zorbit {

class DVR {
public:
    DVR() = delete;

    // Returns the kit that was set before (null when none was).
    static Platform::IPublisherKit* SetKit(Platform::IPublisherKit* kit);
    static Platform::IPublisherKit* Kit();

    static double SPEED_MAX();                   // "F_SPEED_MAX", 8.0
    static bool IS_AT_FAIL();                    // "B_IS_AT_FAIL", true
    static bool IS_AFTER_FIGHT();                // "B_IS_AFTER_FIGHT", true
    static bool IS_BEFORE_FIGHT();               // "B_IS_BEFORE_FIGHT", false
    static int FIRST_IS_LEVEL();                 // "I_FIRST_IS_LEVEL", 1
    static int INTERSTITIAL_TIMER();             // "I_INTERSTITIAL_TIMER", 40
    static double SPEED_MIN();                   // "F_SPEED_MIN", 6.0
    static std::string RV_LEVELS_HEADS();        // "S_RV_LEVELS_HEADS", level:head map
    static int EVOLVE_TWO_COST();                // "I_EVOLVE_TWO_COST", 250
    static int EVOLVE_ONE_COST();                // "I_EVOLVE_ONE_COST", 150
    static std::string RV_SHOP_HEADS();          // "S_RV_SHOP_HEADS", level:head map
    static std::string LEVELEND_FIGHT_LEVELS();  // "S_LEVELEND_FIGHT_LEVELS", level list
    static int RV_HEAD_THIRST();                 // "I_RV_HEAD_THIRST", 3
    static int STORAGE_LEVEL();                  // "I_STORAGE_LEVEL", 0
    static bool FAILS();                         // "B_FAILS", true
    static bool ALWAYS_MAX_LEVELEND();           // "B_ALWAYS_MAX_LEVELEND", false
};

}  // namespace Zorbit
