#pragma once
// PlaceholderHead: marks a place in a level template where a head is to be chosen when the
// level is built; the level's heads container hands every placeholder to the substitutor and
// then destroys it. The designer values that say how the head is chosen (a random opened head
// of a group, or the level's reward head) arrive with the head groups.

#include "engine/core/Component.h"

namespace Zorbit {

class PlaceholderHead : public Engine::Component {};

}  // namespace Zorbit
