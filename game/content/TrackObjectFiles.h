#pragma once
// TrackObjectFiles: the track objects a level file may place, with their designer fields.
//
//   "Coin"        a coin.
//   "CoinLine"    "count" coins (1 .. 200) one after another along the start track from the
//                 place, "spacing" metres apart (0.1 .. 50), keeping the place's distance from
//                 the track's middle and its height; beyond the track's end they bunch at it.
//   "CoinFlask"   a coin flask needing "max" water (1 .. 1000, 3 when left out) and paying
//                 "coins" coins (0 .. 500, 5 when left out).
//   "SandWall"    a sand wall across the whole ground of the track in "segments" segments
//                 (1 .. 12, 3 when left out).
//   "SandTower"   a sand tower whose chest has look and pay "chestNumber" (0 .. 20, 0 when
//                 left out).
// Every object stands under the level's root at its pose. A field that is wrong is one problem
// naming the file, its JSON path, what is wrong and what was expected; the object is then left
// out. An unknown field is a problem too (the content check then fails), but leaves the object
// in.

namespace Zorbit {

class PlacedObjectRegistry;

void RegisterTrackObjects(PlacedObjectRegistry& registry);

}  // namespace Zorbit
