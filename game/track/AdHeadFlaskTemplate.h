#pragma once
// AdHeadFlaskTemplate: the built-in advert flask, a glass jar about 1.7 m high standing on its
// base at the root's origin:
// - looks: a base, a transparent glass body, a rim at the top, and inside a liquid drawn with
//   the "liquid" shader, empty (fill 0) until AdHeadFlask::SetFill raises it;
// - "Shootable": a WaterShootable of type Flask with a solid box around the whole jar, which the
//   shoot line's rays reach first;
// - "Trigger": a SandWallTrigger with a trigger box just inside that one, so the runner who
//   walks into the jar loses as at a sand wall, while the rays never stop at it;
// - "HeadPoint": on top of the rim, where the reward head sits.

#include "engine/core/Template.h"

namespace Zorbit {

Engine::Template AdHeadFlaskTemplate();

}  // namespace Zorbit
