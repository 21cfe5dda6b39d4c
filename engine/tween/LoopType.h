#pragma once
// LoopType: what a looping tween does when one pass ends and the next begins.
//
//   Restart      every pass runs from the start values to the end values.
//   Yoyo         odd passes play the previous pass backwards (the ease mirrored in time),
//                so after an even number of passes the values are exactly the start ones.
//   Incremental  every pass starts where the last one ended (value tweens, jumps and
//                paths add (end - start) per finished pass); tweens without a notion of
//                "end minus start" (punch, shake, sequences) treat it as Restart.

namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace Engine
