#pragma once
// HeadSkinColors: the head icon colours the result screen's progress draws, taken from the
// heads' looks (content/heads.json): head id to its skin colour; an id not in the list has none.

#include <vector>

#include "game/heads/HeadDescription.h"
#include "game/ui/HeadProgressUI.h"

namespace Zorbit {

HeadProgressUI::HeadColors HeadSkinColors(const std::vector<HeadDescription>& heads);

}  // namespace Zorbit
