#pragma once
// LevelGenerator: writes a level file from a difficulty and a seed, in the same hand-editable
// form as the shipped levels (content/levels/levelNN.json), so a designer starts from a
// generated level and tunes it by hand.
//
// What the difficulty brings:
// - a longer, more winding start track (60 units at difficulty 1, 140 at 6, then 6 more per
//   step) and, from 13 on, a narrower lane;
// - more heads, more of them from the tough group (1) and more of them in the middle of the
//   lane, closer together;
// - one new idea per difficulty from 7 to 15 (see LevelIdea), shown twice in the level that
//   brings it and mixed into every level after it;
// - walls with more segments, bad gates that get worse, a bigger arena, longer final tracks;
// - from kThickWallsFrom on, one wall of every level is a thick wall: two walls one right behind
//   the other, shifted aside so they still stand across the middle of the lane but leave the
//   ground on one side free. The jet cannot wash through both before the runner is at the back
//   one, so a runner who does not steer round them ends his run there. A level's reward head
//   stands past it (taking the reward head makes the runner immortal for the rest of the level).
// Every row of heads leaves a gap to steer through, a wall has a stretch free of heads before
// it so the jet can wash it, and gates have room around them.
//
// Contract:
// - The same recipe gives the same text: the generator draws from its own random sequence,
//   never from the engine's or the standard library's distributions, and rounds every number
//   it writes to at most three decimals.
// - The result passes the game's content check (zorbit --validate-content) when its name is
//   added to levels/lists.json: every field is inside the ranges the loaders accept, and the
//   first final track holds no more obstacles than the level holds heads.
// - FormatLevelJson prints any JSON value the way the level files are written: an object or a
//   list stays on one line when it fits in 100 columns (120 for an object of plain values
//   inside a list, such as a placed head), otherwise it opens with one member per line. So
//   placed objects are one per line, and a gate opens up around its data.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zorbit {

// The ideas the generated levels bring one at a time, by the difficulty that first shows them.
enum class LevelIdea {
    LoneGate = 7,       // a single good gate beside the lane: steer to take it
    ToughRows = 8,      // rows of heads from the tough group
    WideWall = 9,       // walls of five segments: wash the one in front and steer into it
    TemptingGate = 10,  // coins lead into the bad gate of a pair
    DoubleWall = 11,    // two walls one after the other
    MoneyStreet = 12,   // flasks and towers on both sides, heads between them
    NarrowLane = 13,    // a narrower lane: less room beside the heads
    EvolveChain = 14,   // evolve gates twice in a row, then heads to feed the crowd
    HeadsAtWall = 15,   // a row of heads in front of a wall: spray them, then the wall
};

// The first difficulty whose levels hold a thick wall.
constexpr int kThickWallsFrom = 7;

struct LevelRecipe {
    int Difficulty = 1;  // 1 .. 40; the shipped list uses the level's number
    std::uint64_t Seed = 1;
    std::string Name;      // the level's title; "Level <difficulty>" when empty
    int RewardHeadId = 0;  // a reward-head placeholder with this default head; 0: none
};

// The ideas a level of this difficulty shows for the first time (none below 7 or above 15).
std::vector<LevelIdea> NewIdeasAt(int difficulty);
const char* ToString(LevelIdea idea);

// The start track's length for a difficulty (units along the spline).
float TrackLengthFor(int difficulty);

nlohmann::ordered_json GenerateLevel(const LevelRecipe& recipe);
std::string FormatLevelJson(const nlohmann::ordered_json& value);

}  // namespace Zorbit
