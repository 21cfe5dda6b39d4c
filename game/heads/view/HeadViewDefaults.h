#pragma once
// DefaultHeadViewConfig: the flash colours and trembling a head's view uses while no
// HeadViewConfig is bound in the container (tests, tools, the look-book). The game binds the
// designers' asset; these values are the look's own starting point for it.

#include "game/heads/view/HeadViewConfig.h"

namespace Zorbit {

const HeadViewConfig& DefaultHeadViewConfig();

}  // namespace Zorbit
